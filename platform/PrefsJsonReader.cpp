/*
 * Turns the JSON parser's events into a preference result without building a document tree. A
 * level records how deep the parser stands (outside, root, values, entry, done), and the last key
 * seen at each depth tells an arriving value where it belongs. Unwanted nested values are passed
 * over by a bracket counter that start and end events share. A misfit inside the values costs one
 * entry, while a broken frame returns false and stops the parse. Finish must run after the parser,
 * since it alone marks the result usable or empties it.
 */
#include "platform/PrefsJsonReader.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace platform {

bool PrefsJsonReader::start_object(std::size_t) {
  if (skipDepth_ > 0) {
    ++skipDepth_;
    return true;
  }
  switch (level_) {
    case Level::kOutside:
      level_ = Level::kRoot;
      return true;
    case Level::kRoot:
      if (rootKey_ == "version") return Fail("the version is not a number");
      if (rootKey_ != "values") return Skip();
      if (sawValues_) return Fail("it has two \"values\" objects");
      sawValues_ = true;
      level_ = Level::kValues;
      return true;
    case Level::kValues:
      // Entry state is cleared here because FinishEntry leaves the moved-from value and the bad
      // flag behind, and they would otherwise count against the next entry.
      level_ = Level::kEntry;
      entryValue_.reset();
      entryText_.reset();
      entryBad_ = false;
      return true;
    case Level::kEntry:
      // A nested value spoils the whole entry, even if a fitting scalar came before it.
      entryBad_ = true;
      entryText_.reset();
      return Skip();
    case Level::kDone:
      break;
  }
  return Fail("it has more than one top-level value");
}

bool PrefsJsonReader::start_array(std::size_t) {
  if (skipDepth_ > 0) {
    ++skipDepth_;
    return true;
  }
  switch (level_) {
    case Level::kOutside:
      return Fail("the top level is not an object");
    case Level::kRoot:
      if (rootKey_ == "version") return Fail("the version is not a number");
      if (rootKey_ == "values") return Fail("\"values\" is not an object");
      return Skip();
    case Level::kValues:
      Drop();
      return Skip();
    case Level::kEntry:
      entryBad_ = true;
      entryText_.reset();
      return Skip();
    case Level::kDone:
      break;
  }
  return Fail("it has more than one top-level value");
}

bool PrefsJsonReader::end_object() {
  if (skipDepth_ > 0) {
    --skipDepth_;
    return true;
  }
  switch (level_) {
    // An entry is judged at its closing bracket, since until then a second kind could still arrive
    // and spoil it.
    case Level::kEntry:
      FinishEntry();
      level_ = Level::kValues;
      return true;
    case Level::kValues:
      level_ = Level::kRoot;
      return true;
    case Level::kRoot:
      level_ = Level::kDone;
      return true;
    case Level::kOutside:
    case Level::kDone:
      break;
  }
  return Fail("its brackets do not match");
}

// Arrays are only ever entered while skipping, so an unmatched end cannot be valid.
bool PrefsJsonReader::end_array() {
  if (skipDepth_ > 0) {
    --skipDepth_;
    return true;
  }
  return Fail("its brackets do not match");
}

// Takes the parser's string by move. Each level has its own key, so the entry's key is still there
// when its kind and scalar have been read.
bool PrefsJsonReader::key(json::string_t& k) {
  if (skipDepth_ > 0) return true;
  if (level_ == Level::kRoot) rootKey_ = std::move(k);
  if (level_ == Level::kValues) entryKey_ = std::move(k);
  if (level_ == Level::kEntry) kindKey_ = std::move(k);
  return true;
}

bool PrefsJsonReader::parse_error(std::size_t position, const std::string&,
                                  const nlohmann::detail::exception&) {
  return Fail("not valid JSON near byte " + std::to_string(position));
}

// The version is checked here and not on arrival, so it may stand before or after the values. When
// the parse stopped early, a more precise reason already set by Fail is kept.
void PrefsJsonReader::Finish(bool parsed) {
  if (!parsed) {
    if (result_.problem.empty()) result_.problem = "not valid JSON";
  } else if (!sawVersion_) {
    result_.problem = "it has no version";
  } else if (!versionOk_) {
    result_.problem = "its version is not 1";
  } else if (!sawValues_) {
    result_.problem = "it has no \"values\" object";
  } else {
    result_.usable = true;
    return;
  }
  result_.DropEntries();
}

bool PrefsJsonReader::Fail(std::string problem) {
  result_.problem = std::move(problem);
  return false;
}

// Starts at 1 for the bracket just opened. For {"a":[]} the depth goes 1, 2, 1, 0, and the level
// never changes, so reading resumes where it was.
bool PrefsJsonReader::Skip() {
  skipDepth_ = 1;
  return true;
}

bool PrefsJsonReader::OnScalar(PrefsFileFormat::Scalar scalar) {
  if (skipDepth_ > 0) return true;
  switch (level_) {
    case Level::kOutside:
      return Fail("the top level is not an object");
    case Level::kRoot:
      if (rootKey_ == "values") return Fail("\"values\" is not an object");
      if (rootKey_ == "check") {
        // A check that is not a text holds for no values.
        auto* const* text = std::get_if<std::string*>(&scalar);
        result_.check = text ? **text : std::string();
      }
      if (rootKey_ == "version") {
        sawVersion_ = true;
        const auto* v = std::get_if<std::uint64_t>(&scalar);
        // A non-negative integer arrives as unsigned, so 1 passes, while 1.0 (a double), "1" (a
        // string) and -1 (signed) do not.
        versionOk_ = v != nullptr && *v == 1;
      }
      return true;
    case Level::kValues:
      Drop();
      KeepDamagedText(PrefsFileFormat::ScalarText(scalar));
      return true;
    case Level::kEntry:
      // An entry holds exactly one kind; a second one makes it ambiguous.
      if (entryValue_ || entryBad_) {
        entryBad_ = true;
        // After two scalars neither text is kept, as it is unknown which was meant.
        entryText_.reset();
        return true;
      }
      entryValue_ = PrefsFileFormat::EntryValue(kindKey_, scalar);
      if (!entryValue_) {
        entryBad_ = true;
        entryText_ = PrefsFileFormat::ScalarText(scalar);
      }
      return true;
    case Level::kDone:
      break;
  }
  return Fail("it has more than one top-level value");
}

void PrefsJsonReader::Drop() { DropEntry(result_, &entryKey_); }

void PrefsJsonReader::DropEntry(PrefsParseResult& result, const std::string* key) {
  ++result.dropped;
  if (!key) return;
  // The search must come before the key is added below, or each key would find itself. A key
  // dropped three times is listed three times as dropped and twice as duplicate.
  const bool seen = result.values.find(*key) != result.values.end() ||
                    std::find(result.droppedKeys.begin(), result.droppedKeys.end(), *key) !=
                        result.droppedKeys.end();
  if (seen) result.duplicateKeys.push_back(*key);
  result.droppedKeys.push_back(*key);
}

void PrefsJsonReader::KeepDamagedText(std::optional<std::string> text) {
  if (text && entryKey_.size() <= kMaxPrefKeyBytes)
    result_.damagedTexts.emplace(entryKey_, std::move(*text));
}

void PrefsJsonReader::FinishEntry() {
  // An empty entry, {}, has no value and is dropped here too.
  if (entryBad_ || !entryValue_ || entryKey_.size() > kMaxPrefKeyBytes) {
    Drop();
    KeepDamagedText(std::move(entryText_));
    return;
  }
  KeepEntry(result_, std::move(entryKey_), std::move(*entryValue_));
}

void PrefsJsonReader::KeepEntry(PrefsParseResult& result, std::string key, PrefValue value) {
  // A key stored twice was never written so by the game: the first readable value stays.
  const bool dropped = std::find(result.droppedKeys.begin(), result.droppedKeys.end(), key) !=
                       result.droppedKeys.end();
  // The key may be moved away here, so the search for it comes first and the next line reads it
  // back from the map.
  auto [it, added] = result.values.try_emplace(std::move(key), std::move(value));
  if (!added || dropped) result.duplicateKeys.push_back(it->first);
}

}  // namespace platform

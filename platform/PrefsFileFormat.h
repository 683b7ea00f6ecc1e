#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/PrefsStore.h"

namespace platform {

// What the reader made of one preference file's text.
struct PrefsParseResult {
  bool usable = false;                   // false: the file as a whole cannot be used
  PrefMap values;                        // the entries kept, when usable
  int dropped = 0;                       // entries left out because they made no sense
  std::string problem;                   // why the file cannot be used, for the log
  std::vector<std::string> droppedKeys;  // the keys of the dropped entries that could be read
  // Keys stored more than once; the first readable value of each is the one kept.
  std::vector<std::string> duplicateKeys;
  // The plain text or whole number of a dropped entry whose kind was lost, by key, for a value
  // the game can tell apart on its own (a number it stores as a text).
  std::map<std::string, std::string, std::less<>> damagedTexts;
  // The check the file carries over its values, when it carries one.
  std::optional<std::string> check;
  // What a salvage mended, for the log: the keys of entries, or a part of the frame.
  std::vector<std::string> mended;

  // A file that cannot be used keeps none of what was read from it, only the problem and the
  // check.
  void DropEntries() {
    values.clear();
    dropped = 0;
    droppedKeys.clear();
    duplicateKeys.clear();
    damagedTexts.clear();
    mended.clear();
  }
};

// The text of a preference file, one JSON object:
// {"values":{"gold":{"i":5},"vol":{"f":0.5},"name":{"s":"Tài"}},"version":1,"check":"<8 hex
// digits>"}. "check" is the CRC-32 of the values object's text as written, so that a flipped digit,
// which still reads, is caught; files written before it was added have none.
class PrefsFileFormat {
 public:
  // One scalar of the file as a reader finds it; texts are handed over to be moved from.
  using Scalar = std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string*>;

  // Reads the text of a preference file; never throws, whatever the bytes. A text that is not
  // valid JSON (or not valid UTF-8), or lacks the version and the values object, is refused as a
  // whole; single entries that make no sense are dropped and the rest is kept.
  static PrefsParseResult Parse(std::string_view text);
  // Writes the text of a preference file. Entries Parse would drop are left out, so that
  // Parse(Serialize(m)) gives m back for any map of valid UTF-8.
  static std::string Serialize(const PrefMap& values);
  // The value of one entry, given its kind letter ("i", "f" or "s"), or nothing when the pair
  // makes no sense: an int out of range, a float beyond float range, a text over the limit.
  static std::optional<PrefValue> EntryValue(std::string_view kind, const Scalar& scalar);
  // A scalar as a plain text, for an entry whose kind was lost: a text within the limit or a whole
  // number; nothing for anything else.
  static std::optional<std::string> ScalarText(const Scalar& scalar);
  // The check Serialize writes for `values`, as eight hexadecimal digits.
  static std::string Checksum(const PrefMap& values);
  // The text of a file written in UTF-16 (with or without a byte-order mark) as UTF-8, or
  // nothing when it does not look like UTF-16. Broken surrogates become U+FFFD.
  static std::optional<std::string> FromUtf16(std::string_view text);
};

}  // namespace platform

#include "platform/FilePrefsStore.h"
#include "platform/Log.h"
#include "platform/Utf8.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

void LogError(const std::string& line) { Log::Error(line); }

std::string ErrorText(int error) { return std::generic_category().message(error); }

// One scalar of the file as the JSON reader reports it; texts are handed over to be moved from.
using Scalar = std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string*>;

// The value of one entry, given its kind letter, or nothing when the pair makes no sense.
std::optional<PrefValue> ToPrefValue(std::string_view kind, const Scalar& scalar) {
  if (kind == "i") {
    if (const auto* v = std::get_if<std::int64_t>(&scalar)) {
      if (*v >= INT_MIN && *v <= INT_MAX) return PrefValue(static_cast<int>(*v));
    } else if (const auto* u = std::get_if<std::uint64_t>(&scalar)) {
      if (*u <= static_cast<std::uint64_t>(INT_MAX)) return PrefValue(static_cast<int>(*u));
    }
  } else if (kind == "f") {
    if (const auto* d = std::get_if<double>(&scalar)) {
      // Converting a double beyond float range is undefined, and infinity has no JSON form.
      if (std::isfinite(*d) && std::fabs(*d) <= FLT_MAX) return PrefValue(static_cast<float>(*d));
    } else if (const auto* v = std::get_if<std::int64_t>(&scalar)) {
      return PrefValue(static_cast<float>(*v));
    } else if (const auto* u = std::get_if<std::uint64_t>(&scalar)) {
      return PrefValue(static_cast<float>(*u));
    }
  } else if (kind == "s") {
    if (auto* const* s = std::get_if<std::string*>(&scalar)) {
      if ((*s)->size() <= kMaxPrefTextBytes) return PrefValue(std::move(**s));
    }
  }
  return std::nullopt;
}

// Builds the map straight from the parser's events. Nothing here recurses, and values nested where
// none belong are skipped by counting brackets, so no file can exhaust the stack or memory.
class PrefsJsonReader {
 public:
  explicit PrefsJsonReader(FilePrefsStore::ParseResult& result) : result_(result) {}

  bool null() { return OnScalar(std::monostate{}); }
  bool boolean(bool) { return OnScalar(std::monostate{}); }
  bool number_integer(json::number_integer_t v) { return OnScalar(std::int64_t{v}); }
  bool number_unsigned(json::number_unsigned_t v) { return OnScalar(std::uint64_t{v}); }
  bool number_float(json::number_float_t v, const json::string_t&) { return OnScalar(double{v}); }
  bool string(json::string_t& v) { return OnScalar(&v); }
  bool binary(json::binary_t&) { return OnScalar(std::monostate{}); }

  bool start_object(std::size_t) {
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
        level_ = Level::kEntry;
        entryValue_.reset();
        entryBad_ = false;
        return true;
      case Level::kEntry:
        entryBad_ = true;
        return Skip();
      case Level::kDone:
        break;
    }
    return Fail("it has more than one top-level value");
  }

  bool start_array(std::size_t) {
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
        return Skip();
      case Level::kDone:
        break;
    }
    return Fail("it has more than one top-level value");
  }

  bool end_object() {
    if (skipDepth_ > 0) {
      --skipDepth_;
      return true;
    }
    switch (level_) {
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
  bool end_array() {
    if (skipDepth_ > 0) {
      --skipDepth_;
      return true;
    }
    return Fail("its brackets do not match");
  }

  bool key(json::string_t& k) {
    if (skipDepth_ > 0) return true;
    if (level_ == Level::kRoot) rootKey_ = std::move(k);
    if (level_ == Level::kValues) entryKey_ = std::move(k);
    if (level_ == Level::kEntry) kindKey_ = std::move(k);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    return Fail("not valid JSON near byte " + std::to_string(position));
  }

  // Called once the parser is done: decides whether what was read makes a preference file.
  void Finish(bool parsed) {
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
    result_.values.clear();
    result_.dropped = 0;
    result_.droppedKeys.clear();
  }

 private:
  enum class Level { kOutside, kRoot, kValues, kEntry, kDone };

  bool Fail(std::string problem) {
    result_.problem = std::move(problem);
    return false;
  }

  bool Skip() {
    skipDepth_ = 1;
    return true;
  }

  bool OnScalar(Scalar scalar) {
    if (skipDepth_ > 0) return true;
    switch (level_) {
      case Level::kOutside:
        return Fail("the top level is not an object");
      case Level::kRoot:
        if (rootKey_ == "values") return Fail("\"values\" is not an object");
        if (rootKey_ == "version") {
          sawVersion_ = true;
          const auto* v = std::get_if<std::uint64_t>(&scalar);
          versionOk_ = v != nullptr && *v == 1;
        }
        return true;
      case Level::kValues:
        Drop();
        return true;
      case Level::kEntry:
        // An entry holds exactly one kind; a second one makes it ambiguous.
        if (entryValue_ || entryBad_) {
          entryBad_ = true;
          return true;
        }
        entryValue_ = ToPrefValue(kindKey_, scalar);
        if (!entryValue_) entryBad_ = true;
        return true;
      case Level::kDone:
        break;
    }
    return Fail("it has more than one top-level value");
  }

  void Drop() {
    ++result_.dropped;
    result_.droppedKeys.push_back(entryKey_);
  }

  void FinishEntry() {
    if (entryBad_ || !entryValue_ || entryKey_.size() > kMaxPrefKeyBytes) {
      Drop();
      return;
    }
    result_.values.insert_or_assign(std::move(entryKey_), std::move(*entryValue_));
  }

  FilePrefsStore::ParseResult& result_;
  Level level_ = Level::kOutside;
  int skipDepth_ = 0;  // open brackets inside a value that is being skipped
  std::string rootKey_;
  std::string entryKey_;
  std::string kindKey_;
  std::optional<PrefValue> entryValue_;
  bool entryBad_ = false;
  bool sawVersion_ = false;
  bool versionOk_ = false;
  bool sawValues_ = false;
};

// Reads a preference file's text without giving up at the first error, for one that is not valid
// JSON: each entry is read on its own, a broken one is dropped, and reading goes on after it.
// Strings are read by their quotes first and checked afterwards, so a bad byte inside one spoils
// only that entry. Nothing here recurses, and every step moves forward through the text.
class PrefsSalvager {
 public:
  PrefsSalvager(std::string_view text, FilePrefsStore::ParseResult& result)
      : text_(text), result_(result) {}

  void Run() {
    SkipSpace();
    if (!Eat('{')) {
      result_.problem = "the top level is not an object";
      return;
    }
    bool sawValues = false;
    bool versionOk = true;
    while (true) {
      SkipSpace();
      // Whatever follows the end of the top level is not the game's.
      if (AtEnd() || Eat('}')) break;
      if (Eat(',')) continue;
      std::string key;
      if (Peek() != '"' || ReadString(key) != Text::kOk) break;
      SkipSpace();
      if (!Eat(':')) break;
      SkipSpace();
      if (key == "version") {
        Scalar version;
        std::string unused;
        if (ReadScalar(version, unused) == Value::kBroken) break;
        const auto* v = std::get_if<std::uint64_t>(&version);
        versionOk = v != nullptr && *v == 1;
      } else if (key == "values" && !sawValues) {
        if (!Eat('{')) break;
        sawValues = true;
        ReadValues();
      } else if (!SkipValue()) {
        break;
      }
    }
    if (!versionOk) {
      result_.problem = "its version is not 1";
    } else if (result_.values.empty()) {
      result_.problem = "no entry in it can be read";
    } else {
      result_.usable = true;
      return;
    }
    result_.values.clear();
    result_.dropped = 0;
    result_.droppedKeys.clear();
  }

 private:
  // A string as found: read whole, read but unusable, or cut off by the end of the text.
  enum class Text { kOk, kBad, kCut };
  // A value as found: usable, well delimited but unusable, or with its structure lost.
  enum class Value { kOk, kBad, kBroken };

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }
  bool Eat(char c) {
    if (AtEnd() || Peek() != c) return false;
    ++at_;
    return true;
  }

  // Four hex digits at the cursor, consumed only when all four are there.
  bool ReadHex4(std::uint32_t& out) {
    if (text_.size() - at_ < 4) return false;
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
    if (error != std::errc() || end != text_.data() + at_ + 4) return false;
    at_ += 4;
    out = value;
    return true;
  }

  static void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // The escape after a backslash; false when it is not one JSON knows.
  bool ReadEscape(std::string& out) {
    const char e = text_[at_++];
    switch (e) {
      case '"':
      case '\\':
      case '/':
        out += e;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    std::uint32_t cp = 0;
    if (!ReadHex4(cp) || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // Only a pair of surrogates makes a character.
      std::uint32_t low = 0;
      if (!Eat('\\') || !Eat('u') || !ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, cp);
    return true;
  }

  // The string at the cursor, which is on its opening quote.
  Text ReadString(std::string& out) {
    out.clear();
    ++at_;
    bool bad = false;
    while (!AtEnd()) {
      const auto c = static_cast<unsigned char>(text_[at_++]);
      if (c == '"') return bad || !IsValidUtf8(out) ? Text::kBad : Text::kOk;
      if (c < 0x20) {
        bad = true;
      } else if (c != '\\') {
        out += static_cast<char>(c);
      } else if (AtEnd()) {
        break;
      } else if (!ReadEscape(out)) {
        bad = true;
      }
    }
    return Text::kCut;
  }

  // A number as the JSON reader gives it: an integer when it is written as one and fits 64 bits,
  // otherwise a double.
  Value ReadNumber(Scalar& out) {
    const std::size_t start = at_;
    while (!AtEnd() && std::string_view("+-.0123456789eE").find(Peek()) != std::string_view::npos)
      ++at_;
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    if (std::string_view(first, at_ - start).find_first_of(".eE") == std::string_view::npos) {
      std::from_chars_result read{};
      if (*first == '-') {
        std::int64_t i = 0;
        read = std::from_chars(first, last, i);
        out = i;
      } else {
        std::uint64_t u = 0;
        read = std::from_chars(first, last, u);
        out = u;
      }
      if (read.ec == std::errc() && read.ptr == last) return Value::kOk;
      if (read.ec != std::errc::result_out_of_range || read.ptr != last) {
        out = std::monostate{};
        return Value::kBad;
      }
    }
    double d = 0;
    const std::from_chars_result read = std::from_chars(first, last, d);
    // Too small a number is 0, as the JSON reader reads it; too large is no number.
    if (read.ec == std::errc::result_out_of_range && read.ptr == last &&
        Underflows(std::string_view(first, at_ - start)))
      d = *first == '-' ? -0.0 : 0.0;
    else if (read.ec != std::errc() || read.ptr != last || !std::isfinite(d)) {
      out = std::monostate{};
      return Value::kBad;
    }
    out = d;
    return Value::kOk;
  }

  // Whether a decimal number beyond the range of a double is beyond it towards 0.
  static bool Underflows(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
      std::string_view digits = number.substr(e + 1);
      const bool negative = !digits.empty() && digits.front() == '-';
      if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
      const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
      if (read.ec == std::errc::result_out_of_range) return negative;
      if (negative) exponent = -exponent;
    }
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t digit = mantissa.find_first_of("123456789");
    if (digit == std::string_view::npos) return true;
    // The power of ten of the first digit that is not 0.
    const long magnitude =
        digit < point ? static_cast<long>(point - digit) - 1 : -static_cast<long>(digit - point);
    return exponent + magnitude < 0;
  }

  // A string, number or literal at the cursor; a string is kept in `text` and pointed to.
  Value ReadScalar(Scalar& out, std::string& text) {
    out = std::monostate{};
    if (AtEnd()) return Value::kBroken;
    const char c = Peek();
    if (c == '"') {
      const Text read = ReadString(text);
      if (read == Text::kCut) return Value::kBroken;
      if (read == Text::kBad) return Value::kBad;
      out = &text;
      return Value::kOk;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber(out);
    for (const std::string_view literal : {"true", "false", "null"}) {
      if (text_.substr(at_, literal.size()) == literal) {
        at_ += literal.size();
        return Value::kOk;
      }
    }
    return Value::kBroken;
  }

  // Steps over one value of any shape; false when the text ends inside it.
  bool SkipValue() {
    if (AtEnd()) return false;
    std::string unused;
    if (Peek() != '{' && Peek() != '[') {
      Scalar scalar;
      return ReadScalar(scalar, unused) != Value::kBroken;
    }
    int depth = 0;
    while (!AtEnd()) {
      const char c = Peek();
      if (c == '"') {
        if (ReadString(unused) == Text::kCut) return false;
        continue;
      }
      ++at_;
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth == 0) return true;
    }
    return false;
  }

  // One entry's value, {"kind": scalar}, at the cursor.
  Value ReadEntry(std::optional<PrefValue>& value) {
    SkipSpace();
    if (AtEnd()) return Value::kBroken;
    if (!Eat('{')) return SkipValue() ? Value::kBad : Value::kBroken;
    bool bad = false;
    while (true) {
      SkipSpace();
      if (AtEnd()) return Value::kBroken;
      if (Eat('}')) return bad || !value ? Value::kBad : Value::kOk;
      if (Eat(',')) continue;
      std::string kind;
      if (Peek() != '"') return Value::kBroken;
      const Text kindRead = ReadString(kind);
      SkipSpace();
      if (kindRead == Text::kCut || !Eat(':')) return Value::kBroken;
      SkipSpace();
      if (AtEnd()) return Value::kBroken;
      if (Peek() == '{' || Peek() == '[') {
        if (!SkipValue()) return Value::kBroken;
        bad = true;
        continue;
      }
      Scalar scalar;
      std::string text;
      const Value read = ReadScalar(scalar, text);
      if (read == Value::kBroken) return Value::kBroken;
      // An entry holds exactly one kind; a second one makes it ambiguous.
      if (kindRead != Text::kOk || read == Value::kBad || value || bad) {
        bad = true;
        continue;
      }
      value = ToPrefValue(kind, scalar);
      if (!value) bad = true;
    }
  }

  // The entries of the "values" object, whose opening bracket has been read.
  void ReadValues() {
    while (true) {
      SkipSpace();
      if (AtEnd() || Eat('}')) return;
      if (Eat(',')) continue;
      if (Peek() != '"') {
        Drop(nullptr);
        Resync();
        continue;
      }
      std::string key;
      const Text keyRead = ReadString(key);
      const std::string* known = keyRead == Text::kOk ? &key : nullptr;
      if (keyRead == Text::kCut) {
        Drop(nullptr);
        return;
      }
      SkipSpace();
      std::optional<PrefValue> value;
      const Value read = Eat(':') ? ReadEntry(value) : Value::kBroken;
      if (read == Value::kBroken) {
        Drop(known);
        Resync();
      } else if (read == Value::kBad || !known || key.size() > kMaxPrefKeyBytes) {
        Drop(known);
      } else {
        result_.values.insert_or_assign(std::move(key), std::move(*value));
      }
    }
  }

  // After an entry whose brackets or quotes are lost: on to where the next entry starts, or to
  // the end of the values, whichever comes first.
  void Resync() {
    const std::size_t next = text_.find("},\"", at_);
    const std::size_t close = text_.find("}}", at_);
    const std::size_t found = std::min(next, close);
    at_ = found == std::string_view::npos ? text_.size() : found + 1;
  }

  void Drop(const std::string* key) {
    ++result_.dropped;
    if (key) result_.droppedKeys.push_back(*key);
  }

  std::string_view text_;
  std::size_t at_ = 0;
  FilePrefsStore::ParseResult& result_;
};

// The text of one file on disk, or why there is none.
struct FileText {
  enum class State { kMissing, kRead, kUnreadable, kDenied };
  State state = State::kMissing;
  std::string text;
  std::string problem;
};

FileText ReadPrefsFile(const fs::path& path, int injectedError) {
  FileText file;
  // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
  const int fd =
      injectedError != 0 ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = injectedError != 0 ? injectedError : errno;
    if (error == ENOENT || error == ENOTDIR) return file;
    // A file kept from us is not a damaged one: it must stay as it is.
    file.state =
        error == EACCES || error == EPERM ? FileText::State::kDenied : FileText::State::kUnreadable;
    file.problem = ErrorText(error);
    return file;
  }
  file.state = FileText::State::kUnreadable;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    file.problem = ErrorText(errno);
  } else if (!S_ISREG(info.st_mode)) {
    file.problem = "it is not a regular file";
  } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxPrefFileBytes) {
    file.problem = std::to_string(info.st_size) + " bytes is more than the limit of " +
                   std::to_string(kMaxPrefFileBytes);
  } else {
    file.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        file.problem = ErrorText(errno);
        break;
      }
      if (n == 0) {
        file.state = FileText::State::kRead;
        break;
      }
      file.text.append(buffer, static_cast<std::size_t>(n));
      // The file may have grown since fstat.
      if (file.text.size() > kMaxPrefFileBytes) {
        file.problem = "it is larger than the limit of " + std::to_string(kMaxPrefFileBytes);
        break;
      }
    }
  }
  ::close(fd);
  if (file.state != FileText::State::kRead) file.text.clear();
  return file;
}

// What a file's text gave: its entries, and whether anything in it was lost.
struct Reading {
  FilePrefsStore::ParseResult parsed;
  bool salvaged = false;
  std::string problem;  // why it does not parse whole, when salvaged
  bool damaged() const { return salvaged || parsed.dropped > 0; }
};

Reading ReadText(std::string_view text) {
  Reading reading;
  reading.parsed = FilePrefsStore::Parse(text);
  if (reading.parsed.usable) return reading;
  FilePrefsStore::ParseResult salvaged = FilePrefsStore::Salvage(text);
  if (salvaged.usable) {
    reading.problem = std::move(reading.parsed.problem);
    reading.parsed = std::move(salvaged);
    reading.salvaged = true;
  }
  return reading;
}

std::string Shortened(std::string_view key) {
  constexpr std::size_t kShown = 40;
  std::string shown(key.substr(0, kShown));
  if (key.size() > kShown) shown += "...";
  return "\"" + shown + "\"";
}

std::string Keys(const std::vector<std::string>& keys) {
  std::string list;
  for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + Shortened(key);
  return list;
}

std::string Entries(int count) {
  return std::to_string(count) + (count == 1 ? " unusable entry" : " unusable entries");
}

// What was lost from a damaged file, for the log.
std::string Damage(const Reading& reading) {
  std::string line;
  if (reading.salvaged) {
    line += "does not parse whole (" + reading.problem + "), salvaged " +
            std::to_string(reading.parsed.values.size()) + " entries";
  }
  if (reading.parsed.dropped > 0) {
    line += (line.empty() ? "ignored " : ", ignored ") + Entries(reading.parsed.dropped);
    const std::vector<std::string>& keys = reading.parsed.droppedKeys;
    if (!keys.empty()) line += " (" + Keys(keys) + ")";
  }
  return line;
}

int SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

// The current UTC time to the nanosecond, so that the names of copies made in a row sort in the
// order they were made.
std::string UtcStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         now.time_since_epoch() - std::chrono::seconds(seconds))
                         .count();
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[48];
  const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%09lldZ",
                static_cast<long long>(nanos < 0 ? 0 : nanos));
  return text;
}

constexpr std::string_view kBadMark = ".bad-";

// Removes the oldest copies of unusable files beyond kKeptBadCopies; `made`, the newest, stays
// whatever the clock said when it was named. Folders moved aside are left to the player.
void PruneBadCopies(const fs::path& folder, const fs::path& made) {
  std::vector<std::pair<std::string, fs::path>> copies;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("prefs.json", 0) != 0 || it->path() == made) continue;
    const std::size_t mark = name.find(kBadMark);
    struct stat info {};
    if (mark == std::string::npos || ::lstat(it->path().c_str(), &info) != 0 ||
        S_ISDIR(info.st_mode))
      continue;
    copies.emplace_back(name.substr(mark + kBadMark.size()), it->path());
  }
  std::sort(copies.begin(), copies.end(), std::greater<>());
  for (std::size_t i = FilePrefsStore::kKeptBadCopies - 1; i < copies.size(); ++i)
    ::unlink(copies[i].second.c_str());
}

// Gives a file a new name beside it, "<name>.bad-<UTC time>", and says where it went, for the
// log. With `keep` the file also stays where it is (a second name for it), unless the file
// system has no hard links, in which case it is moved. An existing name is never reused, so
// earlier bad files are never overwritten. `error` is 0 once the file has its new name.
std::string SetAside(const fs::path& path, bool keep, int& error) {
  const std::string stamp = UtcStamp();
  error = 0;
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    fs::path target = path;
    target += std::string(kBadMark) + stamp;
    if (attempt > 1) target += std::string("-").append(std::to_string(attempt));
    // link() refuses an existing name, which rename() would silently replace.
    if (::link(path.c_str(), target.c_str()) == 0) {
      if (!keep) ::unlink(path.c_str());
      SyncFolder(path.parent_path());
      PruneBadCopies(path.parent_path(), target);
      error = 0;
      return (keep ? "copied aside to " : "moved aside to ") + target.string();
    }
    error = errno;
    if (error == EEXIST) continue;
    // Without hard links (some file systems, a folder or a file of someone else's in place of the
    // file), rename to a name that is checked to be free.
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) {
      SyncFolder(path.parent_path());
      PruneBadCopies(path.parent_path(), target);
      error = 0;
      return "moved aside to " + target.string();
    }
    error = errno;
    break;
  }
  return "could not move it aside (" + ErrorText(error) + ")";
}

std::string MoveAside(const fs::path& path) {
  int error = 0;
  return SetAside(path, false, error);
}

}  // namespace

FilePrefsStore::FilePrefsStore(std::filesystem::path folder)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder)),
      mainPath_(folder_ / "prefs.json"),
      backupPath_(folder_ / "prefs.json.bak") {}

FilePrefsStore::ParseResult FilePrefsStore::Parse(std::string_view text) {
  ParseResult result;
  PrefsJsonReader reader(result);
  const bool parsed = json::sax_parse(text.begin(), text.end(), &reader);
  reader.Finish(parsed);
  return result;
}

FilePrefsStore::ParseResult FilePrefsStore::Salvage(std::string_view text) {
  ParseResult result;
  PrefsSalvager(text, result).Run();
  return result;
}

std::string FilePrefsStore::Serialize(const PrefMap& values) {
  json entries = json::object();
  for (const auto& [key, value] : values) {
    if (key.size() > kMaxPrefKeyBytes) continue;
    if (const auto* i = std::get_if<int>(&value)) {
      entries[key] = {{"i", *i}};
    } else if (const auto* f = std::get_if<float>(&value)) {
      if (std::isfinite(*f)) entries[key] = {{"f", static_cast<double>(*f)}};
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      if (s->size() <= kMaxPrefTextBytes) entries[key] = {{"s", *s}};
    }
  }
  const json root = {{"version", 1}, {"values", std::move(entries)}};
  return root.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

void FilePrefsStore::SetFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }

void FilePrefsStore::SetOpenFaultHook(OpenFaultHook hook) { openFaultHook_ = std::move(hook); }

int FilePrefsStore::InjectedError(SaveStep step) const { return faultHook_ ? faultHook_(step) : 0; }

int FilePrefsStore::InjectedOpenError(const std::filesystem::path& path) const {
  return openFaultHook_ ? openFaultHook_(path) : 0;
}

std::string FilePrefsStore::Location() const {
  std::error_code error;
  const fs::path absolute = fs::absolute(folder_, error);
  return (error ? folder_ : absolute.lexically_normal()).string();
}

bool FilePrefsStore::WasUnreadable(std::string_view key) const {
  return unreadable_.find(key) != unreadable_.end();
}

void FilePrefsStore::KeepLoadedAside() {
  // Once saved over, the loaded generation is no longer there to keep.
  if (source_ == Source::kMain) mainDamaged_ = true;
  if (source_ == Source::kBackup) backupDamaged_ = true;
}

// Temporary files left by a save that was cut short; the folder lock makes this run the only
// writer, and unlinking a link never touches what it points to.
void FilePrefsStore::RemoveStaleTemporaries() const {
  std::error_code error;
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string().rfind("prefs.json.tmp", 0) != 0) continue;
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
      ::unlink(it->path().c_str());
  }
}

PrefMap FilePrefsStore::LoadPrevious() {
  if (previous_) return *previous_;
  previous_.emplace();
  // Only the main file has an earlier generation beside it.
  if (source_ != Source::kMain) return *previous_;
  FileText backup = ReadPrefsFile(backupPath_, InjectedOpenError(backupPath_));
  const std::string name = "Backup " + backupPath_.string();
  if (backup.state == FileText::State::kDenied) {
    LogError(name + " cannot be read (" + backup.problem + "); it is moved aside at the next save");
    backupDamaged_ = true;
  } else if (backup.state == FileText::State::kRead) {
    Reading reading = ReadText(backup.text);
    if (reading.parsed.usable) {
      if (reading.damaged()) {
        LogError(name + ": " + Damage(reading));
        backupDamaged_ = true;
      }
      *previous_ = std::move(reading.parsed.values);
      return *previous_;
    }
    LogError(name + " is unreadable (" + reading.parsed.problem + "); " + MoveAside(backupPath_));
  } else if (backup.state == FileText::State::kUnreadable) {
    LogError(name + " is unreadable (" + backup.problem + "); " + MoveAside(backupPath_));
  }
  return *previous_;
}

PrefMap FilePrefsStore::Load() {
  source_ = Source::kNone;
  mainDamaged_ = false;
  mainCopied_ = false;
  backupDamaged_ = false;
  refusal_.clear();
  previous_.reset();
  unreadable_.clear();
  RemoveStaleTemporaries();

  std::string line = "Preference file " + mainPath_.string();
  FileText main = ReadPrefsFile(mainPath_, InjectedOpenError(mainPath_));
  if (main.state == FileText::State::kDenied) {
    refusal_ = mainPath_.string() + " cannot be read (" + main.problem + ")";
    LogError(line + " cannot be read (" + main.problem +
             "); it is left as it is, and nothing is saved over it");
    return {};
  }
  if (main.state == FileText::State::kRead) {
    Reading reading = ReadText(main.text);
    if (reading.parsed.usable) {
      source_ = Source::kMain;
      if (!reading.damaged()) return std::move(reading.parsed.values);
      // What the damaged file lacks, the generation before it may still hold.
      mainDamaged_ = true;
      line += ": " + Damage(reading);
      PrefMap values = std::move(reading.parsed.values);
      std::vector<std::string> taken;
      for (auto& [key, value] : LoadPrevious()) {
        if (values.emplace(key, value).second) taken.push_back(key);
      }
      if (!taken.empty()) {
        line += "; took " + std::to_string(taken.size()) +
                (taken.size() == 1 ? " value" : " values") + " from backup " +
                backupPath_.string() + " (" + Keys(taken) + ")";
      }
      for (const std::string& key : reading.parsed.droppedKeys)
        if (values.find(key) == values.end()) unreadable_.insert(key);
      LogError(line + "; the file is kept aside at the next save");
      return values;
    }
    main.state = FileText::State::kUnreadable;
    main.problem = std::move(reading.parsed.problem);
  }

  if (main.state == FileText::State::kMissing) {
    line += " is missing; ";
  } else {
    line += " is unreadable (" + main.problem + "); " + MoveAside(mainPath_) + "; ";
  }

  FileText backup = ReadPrefsFile(backupPath_, InjectedOpenError(backupPath_));
  if (backup.state == FileText::State::kDenied) {
    refusal_ = backupPath_.string() + " cannot be read (" + backup.problem + ")";
    LogError(line + "backup " + refusal_ + "; it is left as it is, and nothing is saved over it");
    return {};
  }
  if (backup.state == FileText::State::kRead) {
    Reading reading = ReadText(backup.text);
    if (reading.parsed.usable) {
      source_ = Source::kBackup;
      line += "using backup " + backupPath_.string();
      if (reading.damaged()) {
        backupDamaged_ = true;
        line += ": " + Damage(reading);
        unreadable_.insert(reading.parsed.droppedKeys.begin(), reading.parsed.droppedKeys.end());
      }
      LogError(line);
      return std::move(reading.parsed.values);
    }
    backup.state = FileText::State::kUnreadable;
    backup.problem = std::move(reading.parsed.problem);
  }

  // A first run has neither file and nothing to report.
  if (main.state == FileText::State::kMissing && backup.state == FileText::State::kMissing) {
    return {};
  }
  if (backup.state == FileText::State::kMissing) {
    line += "no backup " + backupPath_.string();
  } else {
    line += "backup " + backupPath_.string() + " is unreadable too (" + backup.problem + "); " +
            MoveAside(backupPath_);
  }
  LogError(line + "; starting with no saved preferences");
  return {};
}

std::string FilePrefsStore::ClearObstacle(const std::filesystem::path& path) const {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))
    return "";
  return "Something that is not a file stood at " + path.string() + ": " + MoveAside(path);
}

int FilePrefsStore::CreateTemporary(std::filesystem::path& path) const {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = mainPath_;
    path += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL also refuses a link at the name, even one that points nowhere.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool FilePrefsStore::Save(const PrefMap& values) {
  const std::string text = Serialize(values);
  const std::string head = "Cannot save preferences to " + mainPath_.string() + ": ";
  if (text.size() > kMaxPrefFileBytes) {
    LogError(head + std::to_string(text.size()) + " bytes is more than the limit of " +
             std::to_string(kMaxPrefFileBytes));
    return false;
  }
  if (!refusal_.empty()) {
    LogError(head + refusal_ + ", and is not saved over");
    return false;
  }
  std::error_code folderError;
  if (fs::create_directories(folder_, folderError)) {
    // A new folder must itself be durable in its parent, or a power cut could lose the first save.
    fs::path made = fs::absolute(folder_, folderError);
    if (!made.has_filename()) made = made.parent_path();
    SyncFolder(made.parent_path());
  }
  if (folderError) {
    LogError(head + "cannot create folder " + folder_.string() + " (" + folderError.message() +
             ")");
    return false;
  }
  for (const fs::path& name : {mainPath_, backupPath_}) {
    const std::string moved = ClearObstacle(name);
    if (!moved.empty()) LogError(moved);
  }

  fs::path tempPath;
  // Every failure leaves the acknowledged file in place; only the temporary file goes.
  auto fail = [&](const std::string& what, int error) {
    LogError(head + what + " (" + ErrorText(error) + ")");
    if (!tempPath.empty()) ::unlink(tempPath.c_str());
    return false;
  };

  int error = InjectedError(SaveStep::kOpenTemp);
  const int fd = error != 0 ? -1 : CreateTemporary(tempPath);
  if (fd < 0) {
    if (error == 0) error = errno;
    const std::string what = "cannot create a temporary file in " + folder_.string();
    tempPath.clear();
    return fail(what, error);
  }

  error = InjectedError(SaveStep::kWriteTemp);
  if (error != 0) {
    WriteAll(fd, text.data(), text.size() / 2);
  } else {
    error = WriteAll(fd, text.data(), text.size());
  }
  if (error != 0) {
    ::close(fd);
    return fail("cannot write " + tempPath.string(), error);
  }
  error = InjectedError(SaveStep::kSyncTemp);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    ::close(fd);
    return fail("cannot sync " + tempPath.string(), error);
  }
  if (::close(fd) != 0) return fail("cannot write " + tempPath.string(), errno);

  struct stat info {};
  bool rotated = false;
  if (::lstat(mainPath_.c_str(), &info) != 0) {
    mainDamaged_ = false;
  } else if (mainDamaged_) {
    // The damaged file is kept for a later look under a name of its own, and the backup stays
    // the good generation before it.
    if (!mainCopied_) {
      const std::string kept = SetAside(mainPath_, true, error);
      if (error != 0)
        return fail("cannot keep the damaged " + mainPath_.string() + ": " + kept, error);
      LogError("Preference file " + mainPath_.string() + " had unreadable values; " + kept);
      mainCopied_ = true;
    }
  } else {
    if (backupDamaged_) {
      struct stat backupInfo {};
      if (::lstat(backupPath_.c_str(), &backupInfo) == 0) {
        const std::string moved = SetAside(backupPath_, false, error);
        if (error != 0) return fail("cannot keep the damaged backup: " + moved, error);
        LogError("Backup " + backupPath_.string() + " had unreadable values; " + moved);
      }
      backupDamaged_ = false;
    }
    // The current file becomes the backup under a second name, so "prefs.json" stays complete.
    ::unlink(backupPath_.c_str());
    error = InjectedError(SaveStep::kLinkBackup);
    if (error == 0 && ::link(mainPath_.c_str(), backupPath_.c_str()) != 0) error = errno;
    if (error != 0) {
      // Without hard links, move the current file to the backup name instead; until the rename
      // below, the loader finds it there.
      error = InjectedError(SaveStep::kMoveBackup);
      if (error == 0 && ::rename(mainPath_.c_str(), backupPath_.c_str()) != 0) error = errno;
      if (error != 0) {
        return fail("cannot keep " + mainPath_.string() + " as backup " + backupPath_.string(),
                    error);
      }
    }
    rotated = true;
  }

  error = InjectedError(SaveStep::kReplace);
  if (error == 0 && ::rename(tempPath.c_str(), mainPath_.c_str()) != 0) error = errno;
  if (error != 0) {
    return fail("cannot rename " + tempPath.string() + " to " + mainPath_.string(), error);
  }
  mainDamaged_ = false;
  mainCopied_ = false;
  // The loaded generation has left the name it was loaded from.
  if (source_ == Source::kMain || rotated) source_ = Source::kNone;

  error = InjectedError(SaveStep::kSyncFolder);
  if (error == 0) error = SyncFolder(folder_);
  if (error != 0) return fail("cannot sync folder " + folder_.string(), error);
  return true;
}

}  // namespace platform

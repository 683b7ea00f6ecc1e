#include "platform/PrefsSalvager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "platform/PrefsJsonReader.h"
#include "platform/Utf8.h"
namespace platform {

PrefsParseResult PrefsSalvager::Salvage(std::string_view text) {
  PrefsParseResult result;
  PrefsSalvager salvager(text, result);
  salvager.Run();
  salvager.UnflipBit();
  return result;
}

// A broken entry is most often one flipped bit: each bit of the broken entries is flipped back in
// turn, and a text that then reads whole and gives its own check is the one written, as no other
// does but by a chance of one in four billion a try. Each try reads the whole text, so the bytes
// tried are as many as keep the reading within a fixed amount, whatever the file's size.
void PrefsSalvager::UnflipBit() {
  // A text the reader takes whole is read as it reads it, its dropped entries left dropped.
  if (!result_.check || brokenSpans_.empty() || PrefsFileFormat::Parse(text_).usable) return;
  constexpr std::size_t kMostBytesTried = 256;
  constexpr std::size_t kMostBytesRead = std::size_t{16} << 20;
  const std::size_t triedBytes =
      std::min(kMostBytesTried, kMostBytesRead / (8 * std::max<std::size_t>(text_.size(), 1)));
  std::string candidate(text_);
  std::size_t tried = 0;
  for (const auto& [from, to] : brokenSpans_) {
    for (std::size_t at = from; at < to && tried < triedBytes; ++at, ++tried) {
      for (int bit = 0; bit < 8; ++bit) {
        candidate[at] = static_cast<char>(text_[at] ^ (1 << bit));
        PrefsParseResult whole = PrefsFileFormat::Parse(candidate);
        if (whole.usable && whole.dropped == 0 && whole.duplicateKeys.empty() && whole.check &&
            *whole.check == PrefsFileFormat::Checksum(whole.values)) {
          whole.mended.push_back("a flipped bit at byte " + std::to_string(at));
          result_ = std::move(whole);
          result_.problem.clear();
          return;
        }
      }
      candidate[at] = text_[at];
    }
  }
}

void PrefsSalvager::Run() {
  SkipSpace();
  bool sawValues = false;
  bool versionOk = true;
  // A version one flipped bit away from 1, taken for 1 when the check confirms the values.
  bool versionFlipped = false;
  // An object under a key that is not the game's, where a flipped letter of "values" puts it.
  std::size_t stray = std::string_view::npos;
  const bool framed = Eat('{');
  while (framed) {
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
      const std::size_t start = at_;
      const Value read = ReadScalar(version, unused);
      if (read == Value::kBroken) break;
      const auto* v = std::get_if<std::uint64_t>(&version);
      versionOk = read == Value::kOk && v != nullptr && *v == 1;
      versionFlipped = !versionOk && OneFlipFromOne(text_.substr(start, at_ - start));
    } else if (key == "check") {
      Scalar check;
      std::string text;
      if (ReadScalar(check, text) == Value::kBroken) break;
      result_.check = std::holds_alternative<std::string*>(check) ? text : std::string();
    } else if (key == "values" && !sawValues) {
      // A flipped bracket before the first entry is stepped over when an entry follows it.
      if (!Eat('{')) {
        if (AtEnd() || !OpensEntry(at_ + 1)) break;
        ++at_;
        result_.mended.emplace_back("the bracket before the values");
      }
      sawValues = true;
      ReadValues();
    } else {
      if (stray == std::string_view::npos && !AtEnd() && Peek() == '{') stray = at_;
      if (!SkipValue()) break;
    }
  }
  if (!sawValues) {
    // The frame around the values is damaged: they are read from where they start.
    const std::size_t start = stray != std::string_view::npos ? stray : FindValues();
    if (start != std::string_view::npos) {
      at_ = start + 1;
      ReadValues();
    }
  }
  TakeGuesses();
  const bool checkHolds = result_.check && !result_.values.empty() &&
                          *result_.check == PrefsFileFormat::Checksum(result_.values);
  if (!versionOk && versionFlipped && checkHolds) {
    versionOk = true;
    result_.mended.emplace_back("the version");
  }
  if (!versionOk) {
    result_.problem = "its version is not 1";
  } else if (result_.values.empty()) {
    result_.problem = "no entry in it can be read";
  } else {
    result_.usable = true;
    return;
  }
  result_.DropEntries();
}

// A version's text that one flipped bit made of "1" or of the comma after it ("3", "1.").
bool PrefsSalvager::OneFlipFromOne(std::string_view raw) {
  auto oneBit = [](char a, char b) {
    const auto x = static_cast<unsigned>(static_cast<unsigned char>(a ^ b));
    return x != 0 && (x & (x - 1)) == 0;
  };
  return (raw.size() == 1 && oneBit(raw[0], '1')) ||
         (raw.size() == 2 && raw[0] == '1' && oneBit(raw[1], ','));
}

// The entries whose closing quote or bracket was lost, read as they would have been written, are
// taken only when with them the values give the file's check, which no wrong guess does.
void PrefsSalvager::TakeGuesses() {
  if (guesses_.empty() || !result_.check) return;
  PrefMap trial = result_.values;
  for (const auto& [key, value] : guesses_) trial.try_emplace(key, value);
  if (PrefsFileFormat::Checksum(trial) != *result_.check) return;
  result_.values = std::move(trial);
  for (const auto& [key, value] : guesses_) {
    auto& dropped = result_.droppedKeys;
    const auto it = std::find(dropped.begin(), dropped.end(), key);
    if (it == dropped.end()) continue;
    dropped.erase(it);
    --result_.dropped;
    result_.damagedTexts.erase(key);
    result_.mended.push_back(key);
  }
}

// Whether an entry opens at `start`: a key whose value opens a key and a scalar, as
// "gold0":{"s":" does. The cursor is left where it was.
bool PrefsSalvager::OpensEntry(std::size_t start) {
  const std::size_t saved = at_;
  at_ = start;
  bool opens = true;
  for (int level = 0; level < 2 && opens; ++level) {
    std::string key;
    SkipSpace();
    opens = !AtEnd() && Peek() == '"' && ReadString(key) != Text::kCut;
    SkipSpace();
    opens = opens && Eat(':');
    SkipSpace();
    if (level == 0) opens = opens && Eat('{');
  }
  opens = opens && !AtEnd() && Peek() != '{' && Peek() != '[';
  at_ = saved;
  return opens;
}

// Whether the next entry starts at `comma`: a key, as the game writes keys (plain and within the
// key limit), whose value opens an object. Looking no further keeps each search for one linear.
bool PrefsSalvager::NextEntryAt(std::size_t comma) const {
  const std::size_t end = std::min(text_.size(), comma + 2 + kMaxPrefKeyBytes + 1);
  for (std::size_t i = comma + 2; i < end; ++i) {
    const auto c = static_cast<unsigned char>(text_[i]);
    if (c == '\\' || c < 0x20) return false;
    if (c == '"') return text_.substr(i + 1, 2) == ":{";
  }
  return false;
}

// Where the values object starts in a text whose frame is damaged: the first bracket near the
// start that opens a key whose value opens a key, as "{"gold0":{"s":" does. Only the first bytes
// are looked at, where the frame is.
std::size_t PrefsSalvager::FindValues() {
  constexpr std::size_t kLookedAt = 256;
  const std::size_t end = std::min(text_.size(), kLookedAt);
  for (std::size_t start = 0; start < end; ++start) {
    if (text_[start] == '{' && OpensEntry(start + 1)) return start;
  }
  return std::string_view::npos;
}

void PrefsSalvager::SkipSpace() {
  while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
}

bool PrefsSalvager::Eat(char c) {
  if (AtEnd() || Peek() != c) return false;
  ++at_;
  return true;
}

// Four hex digits at the cursor, consumed only when all four are there.
bool PrefsSalvager::ReadHex4(std::uint32_t& out) {
  if (text_.size() - at_ < 4) return false;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
  if (error != std::errc() || end != text_.data() + at_ + 4) return false;
  at_ += 4;
  out = value;
  return true;
}

// The escape after a backslash; false when it is not one JSON knows.
bool PrefsSalvager::ReadEscape(std::string& out) {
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
PrefsSalvager::Text PrefsSalvager::ReadString(std::string& out) {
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
PrefsSalvager::Value PrefsSalvager::ReadNumber(Scalar& out) {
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
bool PrefsSalvager::Underflows(std::string_view number) {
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
PrefsSalvager::Value PrefsSalvager::ReadScalar(Scalar& out, std::string& text) {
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
bool PrefsSalvager::SkipValue() {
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
PrefsSalvager::Value PrefsSalvager::ReadEntry(std::optional<PrefValue>& value,
                                              std::optional<std::string>& damagedText,
                                              std::optional<PrefValue>& guess) {
  SkipSpace();
  if (AtEnd()) return Value::kBroken;
  if (Peek() != '{' && Peek() != '[') {
    // A bare scalar where the kind and its brackets belong.
    Scalar scalar;
    std::string text;
    const Value read = ReadScalar(scalar, text);
    if (read == Value::kBroken) return Value::kBroken;
    if (read == Value::kOk) damagedText = PrefsFileFormat::ScalarText(scalar);
    return Value::kBad;
  }
  if (!Eat('{')) return SkipValue() ? Value::kBad : Value::kBroken;
  bool bad = false;
  // Where the entry's closing quote or bracket is lost, what it held is a guess: the one kind read
  // whole (or run on past a lost quote), or the plain text of a kind that did not fit it.
  auto broken = [&] {
    if (value && !bad)
      guess = Unclosed(std::move(*value));
    else if (!value && damagedText)
      guess = PrefValue(*damagedText);
    return Value::kBroken;
  };
  while (true) {
    SkipSpace();
    if (AtEnd()) return broken();
    if (Eat('}')) return bad || !value ? Value::kBad : Value::kOk;
    if (Eat(',')) continue;
    std::string kind;
    if (Peek() != '"') return broken();
    const Text kindRead = ReadString(kind);
    SkipSpace();
    if (kindRead == Text::kCut || !Eat(':')) return broken();
    SkipSpace();
    if (AtEnd()) return broken();
    if (Peek() == '{' || Peek() == '[') {
      if (!SkipValue()) return broken();
      bad = true;
      damagedText.reset();
      continue;
    }
    Scalar scalar;
    std::string text;
    const Value read = ReadScalar(scalar, text);
    if (read == Value::kBroken) return broken();
    // An entry holds exactly one kind; a second one makes it ambiguous.
    if (kindRead != Text::kOk || read == Value::kBad || value || bad) {
      // Of two kinds neither is known to be the one written.
      if (value || bad)
        damagedText.reset();
      else if (read == Value::kOk)
        damagedText = PrefsFileFormat::ScalarText(scalar);
      value.reset();
      bad = true;
      continue;
    }
    value = PrefsFileFormat::EntryValue(kind, scalar);
    if (!value) {
      bad = true;
      damagedText = PrefsFileFormat::ScalarText(scalar);
    }
  }
}

// The entries of the "values" object, whose opening bracket has been read.
void PrefsSalvager::ReadValues() {
  while (true) {
    SkipSpace();
    if (AtEnd() || Eat('}')) return;
    if (Eat(',')) continue;
    if (Peek() != '"') {
      const std::size_t from = at_;
      Drop(nullptr);
      Resync(at_);
      brokenSpans_.emplace_back(from, at_);
      continue;
    }
    const std::size_t start = at_;
    std::string key;
    const Text keyRead = ReadString(key);
    const std::string* known = keyRead == Text::kOk ? &key : nullptr;
    if (keyRead == Text::kCut) {
      Drop(nullptr);
      return;
    }
    SkipSpace();
    const std::size_t entry = at_;
    std::optional<PrefValue> value;
    std::optional<std::string> damagedText;
    std::optional<PrefValue> guess;
    const Value read = Eat(':') ? ReadEntry(value, damagedText, guess) : Value::kBroken;
    if (read == Value::kBroken) {
      Drop(known);
      if (known && guess && key.size() <= kMaxPrefKeyBytes)
        guesses_.emplace_back(key, std::move(*guess));
      // The damage may lie anywhere in the entry, its closing quote or bracket included.
      Resync(entry);
      brokenSpans_.emplace_back(start, at_);
    } else if (read == Value::kBad || !known || key.size() > kMaxPrefKeyBytes) {
      Drop(known);
      if (known && damagedText && key.size() <= kMaxPrefKeyBytes)
        result_.damagedTexts.emplace(key, std::move(*damagedText));
      brokenSpans_.emplace_back(start, at_);
    } else {
      PrefsJsonReader::KeepEntry(result_, std::move(key), std::move(*value));
    }
  }
}

// After an entry whose brackets or quotes are lost: on to where the next entry starts, or to
// the end of the values, whichever comes first.
void PrefsSalvager::Resync(std::size_t from) {
  const std::size_t next = text_.find("},\"", from);
  const std::size_t close = text_.find("}}", from);
  const std::size_t found = std::min(next, close);
  at_ = found == std::string_view::npos ? text_.size() : found + 1;
  // A lost closing bracket leaves the comma before the next key: "3390"x,"username0":{.
  for (std::size_t comma = text_.find(",\"", from); comma < at_;
       comma = text_.find(",\"", comma + 1)) {
    if (NextEntryAt(comma)) {
      at_ = comma;
      return;
    }
  }
}

// An entry's value whose closing bracket or quote was lost, as it was before them: a text that
// ran on into the next entry ("3390x},") loses the byte that stood for its quote and what follows.
std::optional<PrefValue> PrefsSalvager::Unclosed(PrefValue value) {
  auto* text = std::get_if<std::string>(&value);
  if (!text) return value;
  const std::size_t bracket = text->find('}');
  if (bracket == std::string::npos) return value;
  if (bracket == 0) return std::nullopt;
  text->resize(bracket - 1);
  return value;
}

void PrefsSalvager::Drop(const std::string* key) { PrefsJsonReader::DropEntry(result_, key); }

}  // namespace platform

#include "Protocol/PlayerName.h"

#include <vector>

#include "platform/Utf8.h"

namespace Brivane::Protocol {
namespace {

// Decodes the code point at s[i] and the length of its UTF-8 sequence (1 for a stray byte).
char32_t Decode(std::string_view s, size_t i, size_t& length) {
  const auto c = static_cast<unsigned char>(s[i]);
  length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
  if (i + length > s.size()) length = 1;
  if (length == 1) return c;
  char32_t cp = c & (0x7f >> length);
  for (size_t k = 1; k < length; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
  return cp;
}

std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = 0;
    out.push_back(Decode(s, i, n));
    i += n;
  }
  return out;
}

bool IsWhiteSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f ||
         c == 0x3000;
}

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// A letter that the accents of Vietnamese sit on.
bool IsLatinLetter(char32_t c) {
  return In(c, 'A', 'Z') || In(c, 'a', 'z') || (In(c, 0xc0, 0x24f) && c != 0xd7 && c != 0xf7) ||
         In(c, 0x1e00, 0x1efb);
}

// The combining accents of Vietnamese: grave, acute, circumflex, tilde, breve, hook above,
// horn and dot below. The fonts place them on the letter before them.
bool IsAccent(char32_t c) {
  return In(c, 0x300, 0x303) || c == 0x306 || c == 0x309 || c == 0x31b || c == 0x323;
}

// Characters the regular and bold fonts both draw, none of them written right to left, none
// invisible, none a control.
bool IsDrawn(char32_t c) {
  return In(c, 0x20, 0x7e) ||                                 // ASCII
         (In(c, 0xa0, 0xff) && c != 0xad) ||                  // Latin-1, but the soft hyphen
         In(c, 0x100, 0x24f) ||                               // Latin Extended-A and -B
         In(c, 0x1e00, 0x1efb) ||                             // Vietnamese and other Latin
         (In(c, 0x386, 0x3ce) && c != 0x38b && c != 0x38d &&  // Greek
          c != 0x3a2) ||
         In(c, 0x400, 0x45f) ||                                // Cyrillic
         In(c, 0x2010, 0x2027) || In(c, 0x2030, 0x203a) ||     // dashes, quotes, bullets
         c == 0x20ab || c == 0x20ac ||                         // đồng and euro signs
         c == 0x2605 || c == 0x2606 || In(c, 0x2660, 0x2667);  // stars and card suits
}

}  // namespace

bool PlayerName::MayFollow(std::string_view before, char32_t c) {
  if (!IsAccent(c)) return IsDrawn(c);
  const std::vector<char32_t> previous = CodePoints(before);
  size_t accents = 0;
  while (accents < previous.size() && IsAccent(previous[previous.size() - 1 - accents])) ++accents;
  return accents < 2 && accents < previous.size() &&
         IsLatinLetter(previous[previous.size() - 1 - accents]);
}

bool PlayerName::IsValid(std::string_view name) {
  if (name.empty() || !platform::IsValidUtf8(name)) return false;
  int count = 0;
  bool visible = false;
  for (size_t i = 0; i < name.size();) {
    size_t n = 0;
    const char32_t c = Decode(name, i, n);
    if (++count > kMaxLength || !MayFollow(name.substr(0, i), c)) return false;
    visible = visible || !IsWhiteSpace(c);
    i += n;
  }
  return visible;
}

std::string_view PlayerName::Trim(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t n = 0;
    if (!IsWhiteSpace(Decode(text, begin, n))) break;
    begin += n;
  }
  size_t end = begin;
  for (size_t i = begin; i < text.size();) {
    size_t n = 0;
    if (!IsWhiteSpace(Decode(text, i, n))) end = i + n;
    i += n;
  }
  return text.substr(begin, end - begin);
}

int PlayerName::Utf16Length(std::string_view utf8) {
  int units = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = 0;
    units += Decode(utf8, i, n) >= 0x10000 ? 2 : 1;
    i += n;
  }
  return units;
}

}  // namespace Brivane::Protocol

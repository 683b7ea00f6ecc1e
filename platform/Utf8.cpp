/*
 * Checks, repairs and writes UTF-8. Checking and repairing walk the text through one helper, whose
 * result gives by its sign whether the next bytes are well formed and by its size how far to move
 * on, so the two agree on what is ill-formed. Writing a code point stands apart from both and
 * keeps no state.
 */
#include "platform/Utf8.h"

namespace platform {
namespace {

// Length of the well-formed UTF-8 sequence at the start of text, or, as a negative number, the
// length of the longest start of one (at least 1), which becomes a single U+FFFD.
int SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads the first byte unchecked, so text must not be empty; both callers loop only while bytes
  // remain.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  int length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong forms
    if (lead == 0xED) high = 0x9F;  // UTF-16 surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong forms
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    // A stray continuation byte (80 to BF), C0, C1 and F5 to FF can't lead a sequence, so one byte
    // is given up.
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    if (static_cast<std::size_t>(i) >= text.size()) return -i;
    const unsigned char next = byte(static_cast<std::size_t>(i));
    if (next < low || next > high) return -i;
    // Only the second byte has a narrowed range. E2 82 41 fails at i = 2 and gives -2: one U+FFFD
    // replaces E2 82, and 41 is then read afresh as a letter.
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const int length = SequenceLength(text.substr(at));
    if (length < 0) return false;
    at += static_cast<std::size_t>(length);
  }
  return true;
}

std::optional<std::string> RepairUtf8(std::string_view text) {
  // Valid text, the empty one included, costs no copy.
  if (IsValidUtf8(text)) return std::nullopt;
  std::string repaired;
  std::size_t at = 0;
  while (at < text.size()) {
    const int length = SequenceLength(text.substr(at));
    if (length > 0) {
      repaired.append(text.substr(at, static_cast<std::size_t>(length)));
      at += static_cast<std::size_t>(length);
    } else {
      repaired.append("\xEF\xBF\xBD");
      at += static_cast<std::size_t>(-length);
    }
  }
  return repaired;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC: 2 goes into E2, the middle six bits (02) into 82, the low six (2C) into AC.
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

}  // namespace platform

#include "GameCore/UI/ShrinkToFit.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace Core::UI {

namespace {

const char* const kEllipsis = "\u2026";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point starting at `at` (which is not a continuation byte), and the index after it.
// A malformed sequence is taken a byte at a time.
char32_t Decode(const std::string& text, std::size_t at, std::size_t* next) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t k = 1; k < length; ++k) {
    if (at + k >= text.size() || !IsContinuation(static_cast<unsigned char>(text[at + k]))) {
      length = 1;
      point = lead;
      break;
    }
    point = (point << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  }
  *next = at + length;
  return point;
}

bool IsCombining(char32_t point) {
  return (point >= 0x0300 && point <= 0x036F) || (point >= 0x1AB0 && point <= 0x1AFF) ||
         (point >= 0x1DC0 && point <= 0x1DFF) || (point >= 0x20D0 && point <= 0x20FF) ||
         (point >= 0xFE20 && point <= 0xFE2F);
}

// The byte index after the character that starts at `at`.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
  Decode(text, at, &at);
  while (at < text.size()) {
    std::size_t next = 0;
    if (!IsCombining(Decode(text, at, &next))) break;
    at = next;
  }
  return at;
}

}  // namespace

void ShrinkToFit::Awake() {
  if (baseSize <= 0)
    if (auto* label = GetComponent<platform::Label>()) baseSize = label->fontSize;
}

void ShrinkToFit::Fit() {
  auto* label = GetComponent<platform::Label>();
  if (!label) return;
  if (hasFit_ && label->text == fitted_) return;
  if (baseSize <= 0) baseSize = label->fontSize;
  full_ = label->text;
  hasFit_ = true;
  label->text = FitText(label, full_, baseSize, padding, minSize);
  fitted_ = label->text;
}

std::string ShrinkToFit::FitText(platform::Label* label, const std::string& text, float baseSize,
                                 float padding, float minSize) {
  auto* engine = platform::Engine::TryCurrent();
  if (!label || !engine || baseSize <= 0) return text;
  auto& renderer = engine->renderer();
  const float width = text.empty() ? 0 : renderer.MeasureText(text, baseSize, label->bold).x;
  const float room = label->node()->size.x - 2 * padding;
  if (width <= room || room <= 0) {
    label->fontSize = baseSize;
    return text;
  }
  // Glyphs are measured in whole units, so a text does not narrow exactly with its size: the
  // size is lowered until the text measures inside the room.
  float fitting = baseSize * room / width;
  for (int step = 0; step < 16; ++step) {
    const float measured = renderer.MeasureText(text, fitting, label->bold).x;
    if (measured <= room) break;
    fitting = std::min(fitting - 0.25f, fitting * room / measured);
  }
  const float smallest = std::min(minSize, baseSize);
  if (fitting >= smallest) {
    label->fontSize = fitting;
    return text;
  }
  // The longest start that fits at the smallest size with the ellipsis after it.
  label->fontSize = smallest;
  const auto fits = [&](std::size_t count) {
    return renderer.MeasureText(Cut(text, count) + kEllipsis, smallest, label->bold).x <= room;
  };
  std::size_t low = 0, high = Characters(text);
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (fits(middle))
      low = middle;
    else
      high = middle - 1;
  }
  std::string shown = Cut(text, low);
  // A space before the ellipsis would read as a gap, not as a cut.
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return shown + kEllipsis;
}

float ShrinkToFit::ReadableNameSize(float baseSize) {
  return std::max(kSmallestName, baseSize * 0.75f);
}

std::string ShrinkToFit::Cut(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) at = NextCharacter(text, at);
  return text.substr(0, at);
}

std::size_t ShrinkToFit::Characters(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) at = NextCharacter(text, at);
  return count;
}

}  // namespace Core::UI

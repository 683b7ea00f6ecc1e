/*
 * Shows a long text through a window of whole lines. Layout() measures the font, breaks `source`
 * into lines and works out how many fit; ScrollTo() clamps the first line, and Show() writes the
 * lines in view and places the thumb. Keys, wheel and drag all end in ScrollTo(). Update() lays
 * the page out again when the scale or `source` has changed.
 */
#include "Popups/PopupHelpPage.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

namespace {

// Room kept at a line's end, as the font may draw a line a little wider than measured.
constexpr float kWidthSlack = 0.97f;

// The text's paragraphs broken into lines no wider than `width`, at spaces; a word wider than
// the whole line keeps a line of its own.
std::vector<std::string> WrapLines(platform::Renderer& renderer, const std::string& text,
                                   float width, float fontSize, bool bold) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    const std::string paragraph =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string line;
    size_t at = 0;
    while (at <= paragraph.size()) {
      size_t space = paragraph.find(' ', at);
      if (space == std::string::npos) space = paragraph.size();
      const std::string word = paragraph.substr(at, space - at);
      // An empty line takes the next word without a space, so spaces that open a paragraph are
      // dropped, while double spaces within a line stay.
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && renderer.MeasureText(longer, fontSize, bold).x > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      at = space + 1;
    }
    // Pushed even when empty, which keeps blank lines: "a\n\nb" gives three lines, and an empty
    // text gives one.
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

void PopupHelpPage::OnEnable() {
  if (!label) label = GetComponent<platform::Label>();
  Layout();
}

void PopupHelpPage::Layout() {
  auto* engine = platform::Engine::TryCurrent();
  if (!label || !engine) return;
  laidOutScale_ = engine->pixelsPerUnit();
  laidOutSource_ = source;
  platform::Renderer& renderer = engine->renderer();
  // The lines are already broken by WrapLines(); a second wrapping by the label would upset the
  // count of lines in view.
  label->wrap = false;
  label->vAlign = platform::VAlign::Top;
  const float first = renderer.MeasureText("Ág", label->fontSize, label->bold).y;
  // A renderer that only guesses sizes may not count lines: a line is then a line's height.
  const float skip = renderer.MeasureText("Ág\nÁg", label->fontSize, label->bold).y - first;
  // If one line measures 20 and two measure 44, the skip is 24. If both measure 20, the skip would
  // be 0, so the line's height of 20 is used. The floor of 1 keeps the divisions by lineSkip_
  // valid.
  lineSkip_ = skip > first / 2 ? skip : std::max(1.f, first);
  // The first line takes its own height and each further one a skip: a height of 120 with 20 and
  // 24 gives 1 + floor(100 / 24) = 5 lines.
  inView_ = std::max(1, 1 + static_cast<int>(std::floor((node()->size.y - first) / lineSkip_)));
  lines_ = WrapLines(renderer, source, node()->size.x * kWidthSlack, label->fontSize, label->bold);
  ScrollTo(first_);
}

void PopupHelpPage::ScrollBy(int lines) { ScrollTo(first_ + lines); }

void PopupHelpPage::ScrollTo(int firstLine) {
  // With 30 lines and 5 in view the first line stays within 0 to 25; a text that fits is held at
  // 0.
  first_ = std::clamp(firstLine, 0, std::max(0, lineCount() - inView_));
  Show();
}

void PopupHelpPage::Show() {
  if (!label) return;
  std::string text;
  const int last = std::min(lineCount(), first_ + inView_);
  for (int i = first_; i < last; ++i) {
    if (i > first_) text += '\n';
    text += lines_[static_cast<size_t>(i)];
  }
  label->text = text;
  if (track) track->SetActive(scrolls());
  if (!track || !thumb || !scrolls()) return;
  const float height = track->size.y;
  const float shown = static_cast<float>(inView_) / static_cast<float>(lineCount());
  const float from = static_cast<float>(first_) / static_cast<float>(lineCount());
  thumb->size = {thumb->size.x, std::max(12.f, height * shown)};
  thumb->localPosition = {0, height / 2 - height * from - thumb->size.y / 2, 0};
}

// Hit-tests the page's own position, so keys do nothing while the test finds another page or none
// there.
bool PopupHelpPage::InFront() const {
  auto* engine = platform::Engine::TryCurrent();
  return engine && engine->HitTest<PopupHelpPage>(node()->position().xy()) == this;
}

void PopupHelpPage::Update(float) {
  auto* engine = platform::Engine::TryCurrent();
  if (engine && (engine->pixelsPerUnit() != laidOutScale_ || source != laidOutSource_)) Layout();
  if (!scrolls()) return;
  using platform::Input;
  using platform::Key;
  // One line less than the view, so the last line read stays visible after a page step.
  const int page = std::max(1, inView_ - 1);
  const int by = (Input::GetKeyDown(Key::Down) ? 1 : 0) - (Input::GetKeyDown(Key::Up) ? 1 : 0) +
                 (Input::GetKeyDown(Key::PageDown) ? page : 0) -
                 (Input::GetKeyDown(Key::PageUp) ? page : 0);
  if (by != 0 && InFront()) ScrollBy(by);
}

void PopupHelpPage::OnScroll(float steps) {
  ScrollBy(-static_cast<int>(std::lround(steps * kLinesPerWheelStep)));
}

void PopupHelpPage::OnPointerDown(platform::Vec2 canvasPoint) {
  // Drags are measured from the press, not from the previous event, so rounding to whole lines
  // does not add up.
  dragFromY_ = canvasPoint.y;
  dragFromLine_ = first_;
}

void PopupHelpPage::OnDrag(platform::Vec2 canvasPoint) {
  // Pulling the text up brings the lines below into view.
  const float lines = (canvasPoint.y - dragFromY_) / lineSkip_;
  ScrollTo(dragFromLine_ + static_cast<int>(std::lround(lines)));
}

}  // namespace Brivane::Popups

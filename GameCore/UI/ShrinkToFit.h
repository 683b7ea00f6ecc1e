#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Label;
}

namespace Core::UI {

// Makes its label's font smaller than `baseSize` just as far as the text needs to fit the label's
// width, so that a large amount stays on its door and a long name inside its panel. With a
// `minSize`, a text that would need a smaller font is drawn at `minSize`, cut at a character and
// ended with "…", so that a long name stays readable.
class ShrinkToFit : public platform::Component {
 public:
  // The smallest font any name is drawn at, in canvas units.
  static constexpr float kSmallestName = 12;
  // The size the label is drawn at when its text fits; 0 takes the label's size when it wakes.
  float baseSize = 0;
  // Room kept clear at each end of the label, in canvas units.
  float padding = 0;
  // The smallest font the text is drawn at; 0 lets it shrink as far as it needs.
  float minSize = 0;

  void Awake() override;
  void Update(float) override { Fit(); }
  // Fits the current text now; cheap when the text has not changed since the last fit.
  void Fit();
  // The text the label was last given, before it was shortened.
  const std::string& fullText() const { return full_; }
  // Sets `label`'s font to `baseSize`, or smaller just as far as `text` needs to fit the
  // label's width less `padding` at each end, but never below `minSize` when it is set. Returns
  // the text to show: `text` itself, or its longest start that fits at `minSize` with "…".
  static std::string FitText(platform::Label* label, const std::string& text, float baseSize,
                             float padding = 0, float minSize = 0);
  // The smallest size a name of `baseSize` is drawn at: three quarters of it, and never below
  // `kSmallestName`.
  static float ReadableNameSize(float baseSize);
  // `text` cut after `count` characters; a character is a code point with the combining marks
  // after it, so that a Vietnamese letter is never split from its accent.
  static std::string Cut(const std::string& text, std::size_t count);
  // How many characters `text` holds, counted as `Cut` counts them.
  static std::size_t Characters(const std::string& text);

 private:
  std::string full_;
  std::string fitted_;
  bool hasFit_ = false;
};

}  // namespace Core::UI

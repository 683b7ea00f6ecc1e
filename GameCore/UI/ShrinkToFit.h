#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Label;
}

namespace Core::UI {

// Makes its label's font smaller than `baseSize` just as far as the text needs to fit the label's
// width, so that a large amount stays on its door and a long name inside its panel.
class ShrinkToFit : public platform::Component {
 public:
  // The size the label is drawn at when its text fits; 0 takes the label's size when it wakes.
  float baseSize = 0;
  // Room kept clear at each end of the label, in canvas units.
  float padding = 0;

  void Awake() override;
  void Update(float) override { Fit(); }
  // Fits the current text now; cheap when the text has not changed since the last fit.
  void Fit();
  // Sets `label`'s font to `baseSize`, or smaller just as far as `text` needs to fit the
  // label's width less `padding` at each end.
  static void FitText(platform::Label* label, const std::string& text, float baseSize,
                      float padding = 0);

 private:
  std::string fitted_;
  bool hasFit_ = false;
};

}  // namespace Core::UI

/*
 * Scales a label's font down so its text fits the width. Update calls Fit every time, which
 * remeasures only when the text has changed; a new `baseSize` or `padding` alone does not trigger
 * it.
 */
#include "GameCore/UI/ShrinkToFit.h"

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace Core::UI {

void ShrinkToFit::Awake() {
  if (baseSize <= 0)
    if (auto* label = GetComponent<platform::Label>()) baseSize = label->fontSize;
}

void ShrinkToFit::Fit() {
  auto* label = GetComponent<platform::Label>();
  if (!label) return;
  // `hasFit_` tells a fitted empty text from no fit yet.
  if (hasFit_ && label->text == fitted_) return;
  if (baseSize <= 0) baseSize = label->fontSize;
  fitted_ = label->text;
  hasFit_ = true;
  FitText(label, label->text, baseSize, padding);
}

void ShrinkToFit::FitText(platform::Label* label, const std::string& text, float baseSize,
                          float padding) {
  auto* engine = platform::Engine::TryCurrent();
  if (!label || !engine || baseSize <= 0) return;
  const float width =
      text.empty() ? 0 : engine->renderer().MeasureText(text, baseSize, label->bold).x;
  const float room = label->node()->size.x - 2 * padding;
  // Base 40, width 200 and room 150 give 30.
  label->fontSize = width > room && room > 0 ? baseSize * room / width : baseSize;
}

}  // namespace Core::UI

/*
 * Scales a label's font from a base size so its text fits the node's width less padding; text
 * already fitted is not measured again.
 */
#include "TaiXiu/Object/ShrinkToFit.h"

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

void ShrinkToFit::Awake() {
  if (baseSize <= 0)
    if (auto* label = GetComponent<platform::Label>()) baseSize = label->fontSize;
}

void ShrinkToFit::Fit() {
  auto* label = GetComponent<platform::Label>();
  if (!label) return;
  if (hasFit_ && label->text == fitted_) return;
  if (baseSize <= 0) baseSize = label->fontSize;
  fitted_ = label->text;
  hasFit_ = true;
  const float width = label->text.empty()
                          ? 0
                          : engine().renderer().MeasureText(label->text, baseSize, label->bold).x;
  const float room = node()->size.x - 2 * padding;
  // A text 200 wide in a room of 100 turns base size 30 into 15; a room of zero or less keeps 30.
  label->fontSize = width > room && room > 0 ? baseSize * room / width : baseSize;
}

}  // namespace TaiXiu::Game

/*
 * Flips a stored state on a tap and shows it through the check mark; listeners run only when
 * SetIsOn really changes the state.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace platform {

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Refresh();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) {
    Refresh();
    return;
  }
  SetIsOnWithoutNotify(on);
  auto listeners = onValueChanged;
  for (auto& l : listeners) l(isOn_);
}

void Toggle::OnTap(Vec2) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Refresh() {
  if (checkmark) checkmark->enabled = isOn_;
}

}  // namespace platform

#include "platform/ui/Button.h"

namespace platform {

void Button::Click() {
  // A listener may add listeners or destroy the screen; run the ones present at the tap.
  auto listeners = listeners_;
  for (auto& l : listeners)
    if (l) l();
}

void Button::OnTap(Vec2) {
  if (IsInteractable()) Click();
}

void Button::OnSecondaryTap(Vec2) {
  if (!IsInteractable()) return;
  auto listeners = secondaryListeners_;
  for (auto& l : listeners)
    if (l) l();
}

}  // namespace platform

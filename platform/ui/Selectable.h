#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Tappable.h"

namespace platform {

class Graphic;

// Something the player can tap, or reach with the keyboard's arrows and press with Enter.
class Selectable : public Component, public Tappable {
 public:
  bool interactable = true;
  // The graphic darkened while pressed; the node's own graphic when not set.
  Graphic* targetGraphic = nullptr;

  void Awake() override;
  void Update(float dt) override;
  // The tint is only looked at when the screen is drawn.
  std::optional<double> UpdateDue(double now) const override;

  Node* node() const override { return Component::node(); }
  bool pressed() const { return pressed_; }
  void SetPressed(bool pressed) override { pressed_ = pressed; }
  // Not when switched off, or inside a group that is not interactable.
  bool IsInteractable() const override;

 private:
  bool GroupsAllowIt() const;
  bool pressed_ = false;
};

}  // namespace platform

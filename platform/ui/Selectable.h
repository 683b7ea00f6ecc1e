#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Graphic;

// Something the player can tap, or reach with the keyboard's arrows and press with Enter.
class Selectable : public Component {
 public:
  bool interactable = true;
  // The graphic darkened while pressed; the node's own graphic when not set.
  Graphic* targetGraphic = nullptr;

  void Awake() override;
  void Update(float dt) override;

  virtual void OnPointerDown(Vec2 /*canvasPoint*/) {}
  virtual void OnDrag(Vec2 /*canvasPoint*/) {}
  virtual void OnPointerUp(Vec2 /*canvasPoint*/) {}
  // A tap: pointer down and up on this selectable. Enter on the keyboard focus does the same.
  virtual void OnTap(Vec2 canvasPoint) = 0;

  bool pressed() const { return pressed_; }
  void SetPressed(bool pressed) { pressed_ = pressed; }
  bool IsInteractable() const;

 private:
  bool pressed_ = false;
};

}  // namespace platform

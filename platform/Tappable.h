#pragma once

#include "platform/Math.h"

namespace platform {

class Node;

// Something the player can tap, or reach with the keyboard's focus and press: the engine routes
// pointer and key input to it.
class Tappable {
 public:
  // The node it belongs to (it is one of that node's components).
  virtual Node* node() const = 0;
  virtual bool IsInteractable() const = 0;
  // Held down by the pointer, between pointer down and up.
  virtual void SetPressed(bool pressed) = 0;

  virtual void OnPointerDown(Vec2 /*canvasPoint*/) {}
  virtual void OnDrag(Vec2 /*canvasPoint*/) {}
  virtual void OnPointerUp(Vec2 /*canvasPoint*/) {}
  // A tap: pointer down and up on it. Enter on the keyboard focus does the same.
  virtual void OnTap(Vec2 canvasPoint) = 0;
  // Whether it has something to do on a right click or a long press; only then does holding
  // the pointer on it become one.
  virtual bool TakesSecondaryTap() const { return false; }
  // A right click, or a press held still for a while (the tap that would follow is not made).
  virtual void OnSecondaryTap(Vec2 /*canvasPoint*/) {}

 protected:
  ~Tappable() = default;
};

}  // namespace platform

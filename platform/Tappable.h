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

 protected:
  ~Tappable() = default;
};

}  // namespace platform

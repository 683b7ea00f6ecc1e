#pragma once

namespace platform {

class Node;

// Something with more to show than fits, that the mouse wheel over it moves through: the engine
// hands a wheel's turn to the nearest one at or above the node under the pointer.
class Scrollable {
 public:
  virtual Node* node() const = 0;
  // The wheel turned by `steps`, positive away from the player (towards the top).
  virtual void OnScroll(float steps) = 0;

 protected:
  ~Scrollable() = default;
};

}  // namespace platform

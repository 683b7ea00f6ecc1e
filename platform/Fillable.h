#pragma once

namespace platform {

class Node;

// Something drawn only in part, from nothing (0) to whole (1): what fill tweens drive.
class Fillable {
 public:
  // The node it belongs to (it is one of that node's components).
  virtual Node* node() const = 0;
  virtual float GetFill() const = 0;
  virtual void SetFill(float amount) = 0;

 protected:
  ~Fillable() = default;
};

}  // namespace platform

#pragma once

#include <string>

namespace platform {

// A circle about its node's origin that the engine tells when it begins to touch another one.
class ContactShape {
 public:
  // In the node's own units.
  virtual float contactRadius() const = 0;
  virtual void NotifyContact(const std::string& otherName) = 0;

 protected:
  ~ContactShape() = default;
};

}  // namespace platform

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ContactShape.h"

namespace platform {

// A circle in the node's plane that reports when it begins to touch another collider.
class Collider2D : public Component, public ContactShape {
 public:
  float radius = 10;  // in the node's own units
  std::vector<std::function<void(const std::string& otherName)>> onContactBegin;

  float contactRadius() const override { return radius; }
  // The engine checks contacts once per frame, after tweens.
  void NotifyContact(const std::string& otherName) override;
};

}  // namespace platform

#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Collider2D;
}

namespace LuckyWheel::Game {

// A needle of the lucky wheel. It remembers the segment that its point last began to touch,
// which is the segment it shows when the wheel stops.
class KimManager : public platform::Component {
 public:
  // The name of the last segment touched; empty until the needle has touched one.
  std::string colliderObjectName;
  // The needle's contact area, at its point; the needle's own when not set.
  platform::Collider2D* contact = nullptr;

  void Awake() override;
};

}  // namespace LuckyWheel::Game

#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Image;
}

namespace LuckyWheel::Game {

// The bulbs round the wheel's rim: while the wheel turns a group of lights chases round it, and
// at rest every other bulb twinkles.
class RimLights : public platform::Component {
 public:
  static constexpr float kChaseStep = 0.05f;
  static constexpr float kTwinkleStep = 0.6f;
  static constexpr int kChaseGap = 4;  // one lit bulb in this many while chasing

  std::vector<platform::Image*> bulbs;
  platform::Color lit{1, 0.95f, 0.7f, 1};
  platform::Color unlit{0.55f, 0.3f, 0.1f, 0.45f};
  bool chasing = false;

  void Start() override;
  void Update(float dt) override;

  bool IsLit(size_t bulb) const;

 private:
  void Show();

  float clock_ = 0;
  int step_ = 0;
};

}  // namespace LuckyWheel::Game

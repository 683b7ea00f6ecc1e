#include "LuckyWheel/RimLights.h"

#include "platform/ui/Image.h"

namespace LuckyWheel::Game {

void RimLights::Start() { Show(); }

void RimLights::Update(float dt) {
  clock_ += dt;
  const float step = chasing ? kChaseStep : kTwinkleStep;
  if (clock_ < step) return;
  clock_ -= step;
  // A long frame must not leave the lights racing to catch up.
  if (clock_ > step) clock_ = 0;
  ++step_;
  Show();
}

bool RimLights::IsLit(size_t bulb) const {
  const size_t gap = chasing ? kChaseGap : 2;
  return (bulb + static_cast<size_t>(step_)) % gap == 0;
}

void RimLights::Show() {
  for (size_t i = 0; i < bulbs.size(); ++i)
    if (bulbs[i]) bulbs[i]->color = IsLit(i) ? lit : unlit;
}

}  // namespace LuckyWheel::Game

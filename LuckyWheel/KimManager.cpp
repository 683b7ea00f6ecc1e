#include "LuckyWheel/KimManager.h"

#include <cmath>
#include <utility>

#include "platform/Node.h"

namespace LuckyWheel::Game {

namespace {
// The direction of `p` seen from `centre`, in radians.
float Bearing(platform::Vec2 centre, platform::Vec2 p) {
  return std::atan2(p.y - centre.y, p.x - centre.x);
}
}  // namespace

bool KimManager::Look() {
  std::string now = SegmentUnderPoint();
  if (now == colliderObjectName) return false;
  colliderObjectName = std::move(now);
  return true;
}

std::string KimManager::SegmentUnderPoint() const {
  if (!wheel) return "";
  const platform::Node* tip = point ? point : node();
  const platform::Vec2 centre = wheel->WorldMatrix().Apply({0, 0});
  const float aim = Bearing(centre, tip->WorldMatrix().Apply({0, 0}));
  // The slices are equal and centred on their segments, so the point lies in the slice of the
  // segment whose centre is the fewest degrees away round the wheel.
  const platform::Node* nearest = nullptr;
  float best = 10;
  for (const auto& segment : wheel->children()) {
    const float off = std::abs(std::remainder(
        Bearing(centre, segment->WorldMatrix().Apply({0, 0})) - aim, 2 * 3.14159265358979f));
    if (off < best) {
      best = off;
      nearest = segment.get();
    }
  }
  return nearest ? nearest->name() : "";
}

std::string KimManager::SegmentUnderPointAt(float wheelRotation, float needleRotation) {
  if (!wheel) return "";
  // The drawing's own transforms place the point: pose the wheel and the needle, look, and put
  // them back before anything is drawn.
  const float wheelWas = wheel->localRotation;
  const float needleWas = node()->localRotation;
  wheel->localRotation = wheelRotation;
  node()->localRotation = needleRotation;
  std::string segment = SegmentUnderPoint();
  wheel->localRotation = wheelWas;
  node()->localRotation = needleWas;
  return segment;
}

}  // namespace LuckyWheel::Game

#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Node;
}

namespace LuckyWheel::Game {

// A needle of the lucky wheel. It names the segment of its wheel that its point lies over, judged
// from where the point and the segments are drawn, so the segment it names is the one the player
// sees under its tip.
class KimManager : public platform::Component {
 public:
  // The segment under the point when last looked at; empty before the first look.
  std::string colliderObjectName;
  // The wheel whose segments the needle reads: each child of it is a segment, centred on its
  // slice of the wheel.
  platform::Node* wheel = nullptr;
  // The needle's tip; the needle's own node when not set.
  platform::Node* point = nullptr;

  // Names the segment under the point as things are drawn now; true when it is another one.
  bool Look();
  // The segment under the point as things are drawn now; "" without a wheel or segments.
  std::string SegmentUnderPoint() const;
  // The segment that will lie under the point once the wheel stands at `wheelRotation` and the
  // needle at `needleRotation`, both in degrees, as its own drawing would place them.
  std::string SegmentUnderPointAt(float wheelRotation, float needleRotation);
};

}  // namespace LuckyWheel::Game

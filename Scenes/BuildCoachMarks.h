#pragma once

#include "platform/Math.h"

namespace platform {
class Node;
}
namespace Core::UI {
class CoachMarks;
}

namespace Scenes {

// A table guide's marks under `parent`: the gold frame and a bubble of `bubbleSize` with the
// step's count, its text (a box `bodyHeight` high whose centre is `bodyY` above the bubble's),
// Next and Skip, all wired into `marks`.
void BuildCoachMarks(platform::Node* parent, Core::UI::CoachMarks* marks, platform::Vec2 bubbleSize,
                     float bodyY, float bodyHeight);

}  // namespace Scenes

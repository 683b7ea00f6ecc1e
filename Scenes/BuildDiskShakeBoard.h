#pragma once

#include "platform/Math.h"

namespace platform {
class Node;
struct Sprite;
}  // namespace platform
namespace TaiXiu::Game {
class GameTaiXiu;
}

// The dice table's board: its 29 doors with their captions, lights, amounts and chip corners.
namespace Scenes::DiskShakeBoard {

// The board's frame, between the two columns of seats.
constexpr platform::Vec2 kSize{880, 370};

// A chip as it lies on a door.
constexpr float kChipSize = 24;

// A die picture of the GUI sheet: face 1 to 6.
const platform::Sprite* Die(int face);

// Builds the doors under `table`, their lights under `lights` and their amounts under `amounts`,
// and hands each door to `game`.
void Build(platform::Node* table, platform::Node* lights, platform::Node* amounts,
           TaiXiu::Game::GameTaiXiu* game);

}  // namespace Scenes::DiskShakeBoard

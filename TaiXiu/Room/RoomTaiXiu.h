#pragma once

#include "BrivaneCore/Room/Room.h"

namespace TaiXiu::Game {

// The Tai Xiu room; it keeps the general room's record as it is.
class RoomTaiXiu : public Brivane::Core::Room {};

}  // namespace TaiXiu::Game

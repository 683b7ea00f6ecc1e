#pragma once

#include <filesystem>

namespace platform::sdl {

// The per-user folder for the game's data: SDL's preference path for the game, or
// $XDG_DATA_HOME/taixiu (~/.local/share/taixiu) when SDL cannot tell.
std::filesystem::path DefaultDataFolder();

}  // namespace platform::sdl

#pragma once

#include <filesystem>

namespace platform::sdl {

// The per-user folder for the game's data: SDL's preference path for the game, or
// $XDG_DATA_HOME/taixiu (~/.local/share/taixiu) when SDL cannot tell.
std::filesystem::path DefaultDataFolder();

// The per-user folder for rasterised art kept between runs: $XDG_CACHE_HOME/taixiu/rasters, else
// ~/.cache/taixiu/rasters; empty when neither is known.
std::filesystem::path DefaultRasterFolder();

}  // namespace platform::sdl

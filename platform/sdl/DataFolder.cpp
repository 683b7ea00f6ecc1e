/*
 * Picks per-user folders by trying several sources in order and returning the first that gives a
 * path.
 */
#include "platform/sdl/DataFolder.h"

#include <SDL.h>

#include <cstdlib>

namespace platform::sdl {

std::filesystem::path DefaultDataFolder() {
  if (char* pref = SDL_GetPrefPath("Brontel", "TaiXiu")) {
    std::filesystem::path folder(pref);
    // SDL allocates this string for the caller, so it is freed once the path has its own copy.
    SDL_free(pref);
    return folder;
  }
  // A variable set to nothing counts as unset; otherwise the result would be a path relative to
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "taixiu";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "taixiu";
  return std::filesystem::current_path() / "taixiu-data";
}

std::filesystem::path DefaultRasterFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "taixiu" / "rasters";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "taixiu" / "rasters";
  return {};
}

}  // namespace platform::sdl

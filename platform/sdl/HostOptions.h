#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace platform {
class Engine;
}

namespace platform::sdl {

// A picture of the screen to write when the game's clock reaches `at` seconds.
struct ScreenshotRequest {
  std::filesystem::path file;
  double at = 0;
};

// How a host runs the game: the window, the frame pacing, when to stop, and what to record.
struct HostOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  int fps = 0;                                 // a frame-rate cap; 0: follow the display (vsync)
  long frames = 0;                             // stop after this many drawn frames; 0: no limit
  std::vector<ScreenshotRequest> screenshots;  // the run ends when the last one is written
  std::filesystem::path assetRoot;
  std::filesystem::path dataDir;       // where the preference file lives
  std::filesystem::path rasterFolder;  // rasterised art kept between runs; empty: none
  uint64_t seed = 1;
};

// Registers the screens and opens the first one; false when the game cannot start.
using GameStart = std::function<bool(Engine&)>;

}  // namespace platform::sdl

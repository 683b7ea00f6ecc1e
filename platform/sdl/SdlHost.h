#pragma once

#include "platform/sdl/HostOptions.h"

namespace platform::sdl {

// Runs the game in a window: opens it, feeds the engine SDL's events, measures each frame's time,
// draws and presents at the display's rate (or the --fps cap), and sleeps while the window is
// minimised or in the background: an SdlWindow, an SdlEngine in it, and an SdlFrameLoop.
class SdlHost {
 public:
  explicit SdlHost(HostOptions options) : options_(std::move(options)) {}
  // Runs until the game or the player quits; returns the program's exit code
  // (1 without a display, 2 when the game cannot start).
  int Run(const GameStart& start);

 private:
  HostOptions options_;
};

}  // namespace platform::sdl

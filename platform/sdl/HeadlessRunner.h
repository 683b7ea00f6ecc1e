#pragma once

#include "platform/sdl/HostOptions.h"

namespace platform::sdl {

// Runs the game without a window: SDL's software renderer draws into memory at the window size,
// each frame advances the clock by exactly 1/60 s, as fast as the machine allows, and sound is
// silent. Screenshots show what a player would see at those moments of game time.
class HeadlessRunner {
 public:
  static constexpr float kFrameSeconds = 1.f / 60.f;

  explicit HeadlessRunner(HostOptions options) : options_(std::move(options)) {}
  // Runs until the frame count is reached, the last screenshot is written, or the game quits;
  // returns the program's exit code (1 when a screenshot could not be written).
  int Run(const GameStart& start);

 private:
  HostOptions options_;
};

}  // namespace platform::sdl

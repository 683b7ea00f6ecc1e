#pragma once

namespace platform {

class Engine;

// Runs an engine without a window: fixed frame times, as fast as the machine allows.
class HeadlessHost {
 public:
  explicit HeadlessHost(Engine& engine, float frameSeconds = 1.f / 60.f)
      : engine_(engine), frameSeconds_(frameSeconds) {}

  // Runs n frames; with `draw`, each frame is also drawn.
  void RunFrames(long n, bool draw = false);
  // Runs frames until `seconds` of game time have passed (or the game asked to quit).
  void RunFor(double seconds, bool draw = false);
  float frameSeconds() const { return frameSeconds_; }

 private:
  Engine& engine_;
  float frameSeconds_;
};

}  // namespace platform

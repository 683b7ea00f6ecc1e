#pragma once

#include <SDL.h>

#include <chrono>

#include "platform/Engine.h"
#include "platform/sdl/HostOptions.h"
#include "platform/sdl/ScreenshotSchedule.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

// Runs the game's frames in the window: feeds the engine SDL's events, measures each frame's
// time, draws and presents at the display's rate (or the --fps cap), writes the screenshots that
// come due, and sleeps while the window is minimised or in the background.
class SdlFrameLoop {
 public:
  SdlFrameLoop(const HostOptions& options, SdlWindow& window, Engine& engine, SdlRenderer& canvas);

  // Runs until the game or the player quits, or the frames or screenshots asked for are done;
  // returns 1 when a screenshot could not be written, else 0.
  int Run();
  // Run in parts, for a browser page, whose frames the browser calls: Begin once, then Step
  // every frame until it is false, then End for the exit code.
  void Begin();
  bool Step();
  int End();

 private:
  using Clock = std::chrono::steady_clock;

  // The window's state as far as drawing is concerned.
  struct Presence {
    bool minimised = false;
    bool unfocused = false;
    bool background = false;
    bool asleep() const { return minimised || unfocused || background; }
  };

  void Handle(const SDL_Event& e);
#ifdef __EMSCRIPTEN__
  // A page being hidden gets no frames until it is back, and may be closed meanwhile: the game
  // pauses, and so saves, while the browser still tells it so.
  static int WatchPage(void* loop, SDL_Event* e);
#endif
  void HandleWindow(const SDL_WindowEvent& e);
  // One frame on the clock: events, a tick, the drawing; false when the run is to end.
  bool Frame();

  const HostOptions& options_;
  SdlWindow& window_;
  Engine& engine_;
  SdlRenderer& canvas_;
  SdlInput input_;
  ScreenshotSchedule shots_;
  Clock::duration frameBudget_;
  Presence presence_;
  bool quit_ = false;
  int exitCode_ = 0;
  long drawn_ = 0;
  Clock::time_point last_;
};

}  // namespace platform::sdl

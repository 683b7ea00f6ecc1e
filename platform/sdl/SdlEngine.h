#pragma once

#include "platform/Engine.h"
#include "platform/sdl/HostOptions.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

// The engine as a window runs it: drawing into the window, the preference file in the data
// folder, SDL's sound, and the work the real clock allows (pictures rasterised on threads and
// made ahead of a screen's load).
class SdlEngine {
 public:
  SdlEngine(const HostOptions& options, const SdlWindow& window);

  Engine& engine() { return engine_; }
  // The engine's renderer, which the window's events ask to draw anew.
  SdlRenderer& canvas() { return *canvas_; }

 private:
  static EngineConfig Config(const HostOptions& options, const SdlWindow& window,
                             SdlRenderer*& canvas);

  SdlRenderer* canvas_ = nullptr;
  Engine engine_;
};

}  // namespace platform::sdl

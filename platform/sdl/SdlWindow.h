#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>

#include "platform/Math.h"
#include "platform/sdl/HostOptions.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform::sdl {

// Whether the environment names an X11 or Wayland display (always true off the Linux desktop).
bool DesktopDisplayNamed();

// The game's window and what draws in it: picks the video driver, starts SDL, opens the window
// with its icon, and makes a renderer (SDL's software one where GL would only rasterise on the
// processor). What cannot start is said on standard error, and the window is then not ok().
class SdlWindow {
 public:
  explicit SdlWindow(const HostOptions& options);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The renderer's size in pixels, never 0.
  Vec2 OutputSize() const;
  // Renderer pixels per window coordinate: 2 on a dense screen that SDL scales for us.
  float PixelsPerPoint() const;
  // Whether SDL's software renderer draws, into the window's surface.
  bool software() const;
  // How long a frame may take at the most, for a frame cap of `fps` (0: the display's rate).
  std::chrono::steady_clock::duration FrameBudget(int fps) const;
  void ToggleFullscreen();

 private:
  bool OpenWindow(const HostOptions& options);
  bool OpenRenderer(bool vsync);

  std::optional<SdlLibraries> libraries_;
  WindowPtr window_;
  RendererPtr renderer_;
};

}  // namespace platform::sdl

#pragma once

#include <SDL.h>

#include <filesystem>

#include "platform/Math.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// An SDL software renderer drawing into a picture in memory: no window, no display.
class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height);
  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  SDL_Surface* surface() const { return surface_.get(); }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  // The colour of one pixel (0..1 channels); transparent black outside the picture.
  Color PixelAt(int x, int y) const;

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
};

// Writes what `renderer` has drawn so far as a PNG file; false (and a log line) on failure.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace platform::sdl

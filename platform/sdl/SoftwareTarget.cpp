/*
 * Pairs a 32-bit surface in memory with a software renderer that draws into it, reads single
 * pixels straight from that surface, and saves the output of any SDL renderer as a PNG through a
 * temporary copy.
 */
#include "platform/sdl/SoftwareTarget.h"

#include <SDL_image.h>

#include "platform/Log.h"

namespace platform::sdl {

SoftwareTarget::SoftwareTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
  if (!surface_) {
    Log::Error(std::string("No memory for a ") + std::to_string(width) + "x" +
               std::to_string(height) + " picture: " + SDL_GetError());
    // Leaves renderer_ null, so ok() is false.
    return;
  }
  // The renderer draws into surface_ without owning it; surface_ is declared first, so it is
  // destroyed last.
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) Log::Error(std::string("No software renderer: ") + SDL_GetError());
}

Color SoftwareTarget::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // The pitch counts bytes, so the row is found through a byte pointer before x indexes whole
  // pixels: with a pitch of 400, row 2 starts at byte 800.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
  return Color::Rgb(r, g, b, a);
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    Log::Error(std::string("Screenshot ") + file.string() + ": " + SDL_GetError());
    return false;
  }
  // RGB24 has no alpha, so the PNG comes out opaque.
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  if (!picture || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                                       picture->pitch) != 0) {
    Log::Error(std::string("Screenshot ") + file.string() + " cannot be read: " + SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    Log::Error(std::string("Screenshot ") + file.string() +
               " cannot be written: " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform::sdl

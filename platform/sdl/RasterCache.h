#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// Rasterised art kept on disk between runs, one file per image and size, named by a hash of the
// SVG's text, so that changed art is never mistaken for the old. A file is used only when its
// header, length and pixel checksum all agree; a damaged one is removed and the art rasterised
// again. The folder is kept under its byte budget by removing the oldest files. Safe from any
// thread.
class RasterCache {
 public:
  // No folder: nothing is kept.
  explicit RasterCache(std::filesystem::path folder, size_t byteBudget = size_t{48} << 20);

  // The pixels (ARGB8888, exactly w x h) of the art with hash `art`, or nullptr.
  SurfacePtr Load(uint64_t art, int w, int h);
  // Whether a picture of that size is stored with the right length (Load checks the rest).
  bool Has(uint64_t art, int w, int h) const;
  // Keeps an ARGB8888 surface for later runs.
  void Store(uint64_t art, const SDL_Surface& pixels);

  bool enabled() const { return !folder_.empty(); }
  // The file that holds the picture of art `art` at w x h.
  std::filesystem::path FileFor(uint64_t art, int w, int h) const;

  // A 64-bit hash of some bytes (FNV-1a), for naming art by its content.
  static uint64_t Hash(const void* data, size_t size);

 private:
  void Trim();

  std::filesystem::path folder_;
  size_t budget_;
  std::mutex mutex_;
  size_t bytes_ = 0;
  bool counted_ = false;
};

}  // namespace platform::sdl

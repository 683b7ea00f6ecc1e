#pragma once

#include <SDL_ttf.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sdl {

// Closes a font under the lock that FreeType asks for around making and ending faces.
struct FontClose {
  void operator()(TTF_Font* font) const;
};
using PooledFont = std::unique_ptr<TTF_Font, FontClose>;

// Opens the fonts the text cache asks for. A new face costs more than a millisecond before its
// first glyph, as FreeType's hinter first surveys the whole font; a face already surveyed and
// only set to another size costs a fraction of that and draws the very same glyphs. So a loading
// thread keeps a few surveyed faces of each weight in reserve, and a font of a new size, weight
// or outline is one of them, sized for it.
class FontPool {
 public:
  FontPool(std::filesystem::path regular, std::filesystem::path bold);
  ~FontPool();
  FontPool(const FontPool&) = delete;
  FontPool& operator=(const FontPool&) = delete;

  // The font at a size in pixels, light hinting, with an outline of `outline` pixels; nullptr
  // when its file cannot be opened. Main thread.
  PooledFont Open(int pixelSize, bool bold, int outline);
  // How many faces came from the reserve, for tests.
  int fromReserve() const { return fromReserve_; }

 private:
  PooledFont OpenFace(bool bold, int pixelSize) const;
  void Refill();

  std::filesystem::path paths_[2];
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<PooledFont> reserve_[2];
  bool unreadable_[2] = {false, false};
  bool stop_ = false;
  std::thread worker_;
  int fromReserve_ = 0;
};

}  // namespace platform::sdl

#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/sdl/FontPool.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// Labels rendered to textures, so that a label that does not change costs no text rendering.
// The textures are in the key's colours, white unless the renderer asks for others; it tints
// white ones with the label's colours when it draws.
// When the textures together pass the byte budget, the least recently used are dropped, and a
// text not drawn for two seconds' worth of frames goes too (a clock's past values, old amounts).
class TextCache {
 public:
  struct Key {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;            // pixels; 0: break at newlines only
    int outline = 0;              // pixels of outline around the glyphs; 0: none
    int align = 0;                // TTF_WRAPPED_ALIGN_* of the lines of a text with several lines
    uint32_t fillRgb = 0xffffff;  // colour of the glyphs, 0xRRGGBB
    uint32_t outlineArgb = 0xffffffff;  // colour of the outline, with its alpha
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    TexturePtr fill;
    TexturePtr outline;    // set when the key asks for an outline
    SDL_Point fillSize{};  // the glyphs alone
    SDL_Point size{};      // the whole, outline included; the fill sits `outline` pixels in
    size_t bytes = 0;
    uint64_t lastFrame = 0;
  };

  TextCache(SDL_Renderer* renderer, std::filesystem::path regularFont,
            std::filesystem::path boldFont, size_t byteBudget = size_t{32} << 20);

  // The rendered text, from the cache or rendered now; nullptr when it cannot be rendered.
  const Entry* Get(const Key& key);
  // The font at a size in pixels, with an outline of `outline` pixels; nullptr when missing.
  TTF_Font* Font(int pixelSize, bool bold, int outline = 0);
  // Opens the fonts a label at this size, weight and outline needs, if they are not open, and
  // renders the digits, signs and letters once: SDL_ttf keeps each glyph it rendered, and the
  // first text in a new font pays for every glyph in it (a few milliseconds with an outline).
  void WarmFont(int pixelSize, bool bold, int outline);

  // Starts a frame: texts not drawn for a while are let go.
  void NextFrame();

  int renderCount() const { return renders_; }
  // How many of the fonts opened came from the reserve of ready faces.
  int fontsFromReserve() const { return pool_.fromReserve(); }
  size_t size() const { return lru_.size(); }
  size_t bytes() const { return bytes_; }

 private:
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  using Lru = std::list<std::pair<Key, Entry>>;

  bool Render(const Key& key, Entry& entry);
  void Warm(int pixelSize, bool bold, int outline);
  void Evict();

  SDL_Renderer* renderer_;
  std::filesystem::path regularFont_;
  std::filesystem::path boldFont_;
  size_t budget_;
  size_t bytes_ = 0;
  int renders_ = 0;
  uint64_t frame_ = 1;
  Lru lru_;  // most recently used first
  std::unordered_map<Key, Lru::iterator, KeyHash> index_;
  FontPool pool_;
  std::map<std::tuple<int, bool, int>, PooledFont> fonts_;
  bool fontReported_[2] = {false, false};
};

}  // namespace platform::sdl

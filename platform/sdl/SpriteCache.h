#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/sdl/SdlHandles.h"

namespace platform {
struct Sprite;
}

namespace platform::sdl {

// Textures of the SVG images, rasterised at the size they are drawn at. Sizes are rounded up to
// steps of a quarter octave, so a node that grows or shrinks reuses a few textures instead of
// rasterising every frame.
class SpriteCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;  // nullptr: the image cannot be read
    int width = 0;
    int height = 0;
  };

  explicit SpriteCache(SDL_Renderer* renderer);

  // A texture of `sprite` at least `scale` times its native size (scale 1: one pixel a unit).
  // Main thread only.
  Texture Get(const Sprite& sprite, float scale);
  // Rasterises ahead of the first draw; safe from any thread. The texture is made from the
  // decoded pixels on the main thread when the image is first drawn.
  void Decode(const Sprite& sprite, float scale);

  // The image's pixels at exactly w x h (ARGB8888), for drawing that works on the pixels
  // themselves; nullptr when the image cannot be read. Main thread only.
  SDL_Surface* Pixels(const Sprite& sprite, int w, int h);

  // A texture of exactly w x h pixels with the colour `tint` (0xAARRGGBB) baked in, for an image
  // drawn upright at one size frame after frame: the software renderer copies such a texture
  // pixel for pixel, many times faster than it scales or tints one. Empty until the size has
  // been asked for in two frames in a row (an image that grows or shrinks keeps using `Get`),
  // and while this frame's share of new textures is spent. Main thread only.
  Texture Settled(const Sprite& sprite, int w, int h, uint32_t tint);
  // Starts a frame for `Settled`: textures not drawn for a while are let go.
  void NextFrame();

  // How many SVGs were rasterised while drawing (not ahead by Decode), for tests of the cache.
  int drawRasters() const { return drawRasters_; }
  // How many settled textures were made, how many are kept now and their pixels' bytes.
  int settledRasters() const { return settledRasters_; }
  size_t settledCount() const { return settled_.size(); }
  size_t settledBytes() const;
  // The most the settled textures may take together. Past it, those not drawn in this frame are
  // let go, and if that is not enough the image is drawn the general way.
  void SetSettledByteBudget(size_t bytes) { settledByteBudget_ = bytes; }

  // The step a scale rounds up to, and the scale of a step.
  static int StepFor(float scale);
  static float StepScale(int step);

 private:
  SurfacePtr Rasterise(const Sprite& sprite, int step);
  Texture Upload(const std::string& file, int step, SurfacePtr surface);

  SDL_Renderer* renderer_;
  int maxTextureSize_ = 4096;
  std::map<std::string, std::map<int, std::pair<TexturePtr, SDL_Point>>> textures_;
  std::set<std::string> failed_;
  std::map<std::tuple<std::string, int, int>, SurfacePtr> pixels_;
  std::mutex decodedMutex_;
  std::map<std::pair<std::string, int>, SurfacePtr> decoded_;
  int drawRasters_ = 0;

  // Keyed by the sprite itself, which lives as long as its sheet; the file is kept to tell a
  // sprite from a later one made at the same address.
  struct SettledKey {
    const Sprite* sprite;
    int w, h;
    uint32_t tint;
    bool operator==(const SettledKey&) const = default;
  };
  struct SettledKeyHash {
    size_t operator()(const SettledKey& k) const;
  };
  struct SettledTexture {
    TexturePtr texture;
    std::string file;
    SDL_Point size{};
    uint64_t lastFrame = 0;
    bool seenBefore = false;  // asked for in an earlier frame, and in every frame since
  };
  std::unordered_map<SettledKey, SettledTexture, SettledKeyHash> settled_;
  uint64_t frame_ = 1;
  int settledBudget_ = 0;
  int settledRasters_ = 0;
  size_t settledByteBudget_ = size_t{128} << 20;
};

}  // namespace platform::sdl

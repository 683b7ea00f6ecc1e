#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/RasterCache.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {
struct Sprite;
}

namespace platform::sdl {

// Textures of the SVG images, rasterised when first drawn. The first frames use textures
// rasterised at steps of a quarter octave, so a node that grows or shrinks reuses a few instead
// of rasterising every frame; an image that keeps its size then settles at exactly that size
// (stretched when the node stretches it, never square for a strip). Pictures go to the on-disk
// raster cache, so a later run reads them instead, and there the settled size's picture serves
// the first frame too. Everything not drawn for a while is let go, and every store has a bound.
class SpriteCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;  // nullptr: the image cannot be read
    int width = 0;
    int height = 0;
  };

  // `rasterFolder`: where rasterised pictures are kept between runs; empty: nowhere.
  explicit SpriteCache(SDL_Renderer* renderer, std::filesystem::path rasterFolder = {});
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // With `on`, the pictures that settling needs are rasterised on a thread of their own, and an
  // image keeps being drawn the general way until its picture is there: no frame waits for one.
  // Off (the default), a frame rasterises at most a picture or two for settling, so that runs
  // on virtual time settle after the same frames every time.
  void SetRasteriseOnThread(bool on) { onThread_ = on; }

  // A texture of `sprite` for drawing it `w` x `h` pixels large, at least `scale` times its
  // native size (scale 1: one pixel a unit). `upright`: drawn as a plain copy, so a picture
  // already made at exactly that size can serve it. Main thread only.
  Texture Get(const Sprite& sprite, float scale, int w, int h, bool upright);
  // Makes the image's picture at `scale` ready ahead of its first draw; safe from any thread.
  // With a raster folder the picture goes there; otherwise it waits in memory, and is let go
  // if no draw takes it soon after.
  void Decode(const Sprite& sprite, float scale);

  // The image's pixels at exactly w x h (ARGB8888), for drawing that works on the pixels
  // themselves; nullptr when the image cannot be read. Main thread only.
  SDL_Surface* Pixels(const Sprite& sprite, int w, int h);

  // A texture of exactly w x h pixels with the colour `tint` (0xAARRGGBB) baked in, for an image
  // drawn upright at one size frame after frame: the software renderer copies such a texture
  // pixel for pixel, many times faster than it scales or tints one. Empty until the size has
  // been asked for in two frames in a row (an image that grows or shrinks keeps using `Get`),
  // and while this frame's share of new textures, or of pictures rasterised for them, is spent.
  // Main thread only.
  Texture Settled(const Sprite& sprite, int w, int h, uint32_t tint);
  // Whether the image could not be read: it is drawn as a missing one and never settles.
  bool Failed(const Sprite& sprite) const;
  // Starts a frame: textures and pictures not drawn for a while are let go.
  void NextFrame();

  // How many SVGs were rasterised for `Get` and `Pixels` (not ahead by Decode, not read back
  // from the raster folder), for tests of the cache.
  int drawRasters() const { return drawRasters_; }
  // How many times an SVG was rasterised, for any use and on any thread.
  int rasterCount() const { return rasterCount_.load(); }
  // How many settled textures were made, how many are kept now and their pixels' bytes.
  int settledRasters() const { return settledRasters_; }
  size_t settledCount() const { return settled_.size(); }
  size_t settledBytes() const;
  // The most the settled textures may take together. Past it, those not drawn in this frame are
  // let go, and if that is not enough the image is drawn the general way.
  void SetSettledByteBudget(size_t bytes) { settledByteBudget_ = bytes; }
  // The textures kept for `Get` and the pictures kept in memory, with their pixels' bytes.
  size_t textureCount() const;
  size_t pictureBytes() const { return pictureBytes_; }

  // The step a scale rounds up to, and the scale of a step.
  static int StepFor(float scale);
  static float StepScale(int step);

 private:
  // An SVG's text and the hash that names its pictures, read once.
  struct Art {
    std::string svg;
    uint64_t hash = 0;
    bool readable = false;
  };
  struct GeneralTexture {
    TexturePtr texture;
    int w = 0, h = 0;
    int step = 0;  // kExactStep: rasterised at the size of a first drawing
    bool opaque = false;
    uint64_t lastFrame = 0;
  };
  using PictureKey = std::tuple<std::string, int, int>;
  struct Picture {
    PictureKey key;
    SurfacePtr surface;
    uint64_t lastFrame = 0;
  };

  const Art* ArtOf(const Sprite& sprite);
  SurfacePtr Rasterise(const Art& art, int w, int h);
  // The picture of `sprite` at w x h from memory, the preloaded ones, the raster folder or
  // rasterised now (`rasterised` says which); owned by the cache until the next call.
  SDL_Surface* PictureOf(const Sprite& sprite, int w, int h, bool* rasterised);
  SDL_Surface* KeepPicture(PictureKey key, SurfacePtr surface);
  // A picture in memory at least w x h and at most `most` times that, to be brought down to size.
  SDL_Surface* LargerPicture(const std::string& file, int w, int h, float most);
  // Whether the picture at w x h can be had without rasterising.
  bool PictureReady(const Sprite& sprite, int w, int h);
  // True while an image keeps appearing at new sizes (a breathing title, a popup's opening).
  bool Changing(const Sprite& sprite) const;
  void NoteNewSize(const Sprite& sprite);
  Texture Upload(const std::string& file, SDL_Surface* surface, int step);
  // Has the raster thread make the picture of `sprite` at w x h, unless it is on its way.
  void RasteriseLater(const Sprite& sprite, int w, int h);
  void RasterThread();

  SDL_Renderer* renderer_;
  RasterCache disk_;
  int maxTextureSize_ = 4096;
  std::mutex artMutex_;
  std::unordered_map<std::string, Art> art_;
  std::unordered_map<std::string, std::vector<GeneralTexture>> textures_;
  std::set<std::string> failed_;
  std::list<Picture> pictures_;  // most recently used first
  size_t pictureBytes_ = 0;
  std::mutex decodedMutex_;
  std::map<PictureKey, SurfacePtr> decoded_;
  std::atomic<uint64_t> lastDecodeFrame_{0};
  int drawRasters_ = 0;
  std::atomic<int> rasterCount_{0};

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
  // The last two frames in which each image was asked for at a size it was not drawn at before.
  std::unordered_map<const Sprite*, std::pair<uint64_t, uint64_t>> newSizes_;
  std::atomic<uint64_t> frame_{1};
  int settledBudget_ = 0;
  int settleRasterBudget_ = 0;

  struct RasterJob {
    PictureKey key;
    const Art* art = nullptr;
  };
  bool onThread_ = false;
  std::mutex jobsMutex_;
  std::condition_variable jobsWake_;
  std::vector<RasterJob> jobs_;
  std::set<PictureKey> asked_;  // queued or being made; one that failed stays, never asked again
  bool stopJobs_ = false;
  std::thread rasterThread_;
  int settledRasters_ = 0;
  size_t settledByteBudget_ = size_t{128} << 20;
};

}  // namespace platform::sdl

#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform::sdl {
namespace {
constexpr int kStepsPerOctave = 4;
constexpr int kMinStep = -4 * kStepsPerOctave;  // 1/16 of the native size
constexpr int kMaxStep = 4 * kStepsPerOctave;   // 16 times
// A larger texture already made is reused when it is at most this many steps (2x) too big.
constexpr int kReuseSteps = kStepsPerOctave;
// Exact-size pixels are few (a clock ring, a cooldown pie); a growing one must not pile up.
constexpr size_t kMostPixelCopies = 32;
// New settled textures made in one frame at most: a screen that appears settles over a few
// frames instead of stalling one.
constexpr int kSettledPerFrame = 6;
// A settled texture not drawn for this many frames is let go; so is every one past the cap.
constexpr uint64_t kSettledFrames = 120;
constexpr size_t kMostSettled = 1024;

// Multiplies every pixel by `tint` (0xAARRGGBB); the surface is ARGB8888. True when every pixel
// comes out opaque, so the image can be copied without blending.
bool BakeTint(SDL_Surface* surface, uint32_t tint) {
  const uint32_t ta = tint >> 24, tr = (tint >> 16) & 0xff, tg = (tint >> 8) & 0xff,
                 tb = tint & 0xff;
  bool opaque = true;
  for (int y = 0; y < surface->h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = (p >> 24) * ta / 255, r = ((p >> 16) & 0xff) * tr / 255,
                   g = ((p >> 8) & 0xff) * tg / 255, b = (p & 0xff) * tb / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
      opaque = opaque && a == 255;
    }
  }
  return opaque;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
}

int SpriteCache::StepFor(float scale) {
  if (!(scale > 0)) return kMinStep;
  const int step = static_cast<int>(std::ceil(kStepsPerOctave * std::log2(scale) - 1e-3f));
  return std::clamp(step, kMinStep, kMaxStep);
}

float SpriteCache::StepScale(int step) {
  return std::exp2(static_cast<float>(step) / kStepsPerOctave);
}

SurfacePtr SpriteCache::Rasterise(const Sprite& sprite, int step) {
  const float scale = StepScale(step);
  const float limit = static_cast<float>(maxTextureSize_);
  const float fit =
      std::min({1.f, limit / (sprite.nativeSize.x * scale), limit / (sprite.nativeSize.y * scale)});
  const int w = std::max(1, static_cast<int>(std::ceil(sprite.nativeSize.x * scale * fit)));
  const int h = std::max(1, static_cast<int>(std::ceil(sprite.nativeSize.y * scale * fit)));
  SDL_RWops* file = SDL_RWFromFile(sprite.file.c_str(), "rb");
  if (!file) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(file, w, h));
  SDL_RWclose(file);
  return surface;
}

void SpriteCache::Decode(const Sprite& sprite, float scale) {
  const int step = StepFor(scale);
  const std::string key = sprite.file.string();
  {
    std::lock_guard lock(decodedMutex_);
    if (decoded_.count({key, step})) return;
  }
  SurfacePtr surface = Rasterise(sprite, step);
  if (!surface) return;  // reported when it is first drawn
  std::lock_guard lock(decodedMutex_);
  decoded_.emplace(std::make_pair(key, step), std::move(surface));
}

SpriteCache::Texture SpriteCache::Upload(const std::string& file, int step, SurfacePtr surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    Log::Error("Image " + file + " could not become a texture: " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const SDL_Point size{surface->w, surface->h};
  Texture result{texture.get(), size.x, size.y};
  textures_[file][step] = {std::move(texture), size};
  return result;
}

SpriteCache::Texture SpriteCache::Get(const Sprite& sprite, float scale) {
  const std::string key = sprite.file.string();
  if (failed_.count(key)) return {};
  const int step = StepFor(scale);
  auto& made = textures_[key];
  if (auto it = made.lower_bound(step); it != made.end() && it->first <= step + kReuseSteps)
    return {it->second.first.get(), it->second.second.x, it->second.second.y};

  SurfacePtr surface;
  {
    std::lock_guard lock(decodedMutex_);
    if (auto it = decoded_.find({key, step}); it != decoded_.end()) {
      surface = std::move(it->second);
      decoded_.erase(it);
    }
  }
  if (!surface) {
    surface = Rasterise(sprite, step);
    ++drawRasters_;
  }
  if (!surface) {
    Log::Error("Image " + key + " cannot be drawn: " + IMG_GetError());
    failed_.insert(key);
    return {};
  }
  return Upload(key, step, std::move(surface));
}

void SpriteCache::NextFrame() {
  ++frame_;
  settledBudget_ = kSettledPerFrame;
  if (frame_ % 60 != 0 && settled_.size() <= kMostSettled) return;
  for (auto it = settled_.begin(); it != settled_.end();) {
    if (it->second.lastFrame + kSettledFrames < frame_ || settled_.size() > kMostSettled)
      it = settled_.erase(it);
    else
      ++it;
  }
}

size_t SpriteCache::settledBytes() const {
  size_t bytes = 0;
  for (const auto& [key, entry] : settled_)
    if (entry.texture)
      bytes += static_cast<size_t>(entry.size.x) * static_cast<size_t>(entry.size.y) * 4;
  return bytes;
}

size_t SpriteCache::SettledKeyHash::operator()(const SettledKey& k) const {
  size_t h = std::hash<const void*>{}(k.sprite);
  for (uint32_t v : {static_cast<uint32_t>(k.w), static_cast<uint32_t>(k.h), k.tint})
    h = h * 1000003u ^ std::hash<uint32_t>{}(v);
  return h;
}

SpriteCache::Texture SpriteCache::Settled(const Sprite& sprite, int w, int h, uint32_t tint) {
  if (w <= 0 || h <= 0 || w > maxTextureSize_ || h > maxTextureSize_ ||
      !(sprite.nativeSize.x > 0) || !(sprite.nativeSize.y > 0))
    return {};
  SettledTexture& entry = settled_[SettledKey{&sprite, w, h, tint}];
  if (entry.texture && entry.file.size() == sprite.file.native().size() &&
      entry.file == sprite.file.native()) {
    entry.lastFrame = frame_;
    return {entry.texture.get(), entry.size.x, entry.size.y};
  }
  if (entry.file != sprite.file.native()) {
    entry = SettledTexture{};
    entry.file = sprite.file.native();
  }
  if (entry.lastFrame != frame_) {
    entry.seenBefore = entry.lastFrame + 1 == frame_;
    entry.lastFrame = frame_;
  }
  if (!entry.seenBefore || settledBudget_ <= 0 || failed_.count(entry.file)) return {};
  // A window dragged through many sizes must not pile up pictures of every size.
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  if (settledBytes() + bytes > settledByteBudget_) {
    for (auto it = settled_.begin(); it != settled_.end();)
      it = it->second.lastFrame != frame_ ? settled_.erase(it) : std::next(it);
    if (settledBytes() + bytes > settledByteBudget_) return {};
  }
  --settledBudget_;

  // Rasterised large enough on both sides, then brought to the exact size with filtering: the
  // node may stretch the image away from its own proportions.
  const float scale = std::max(static_cast<float>(w) / sprite.nativeSize.x,
                               static_cast<float>(h) / sprite.nativeSize.y);
  const int rw = std::max(w, static_cast<int>(std::ceil(sprite.nativeSize.x * scale)));
  const int rh = std::max(h, static_cast<int>(std::ceil(sprite.nativeSize.y * scale)));
  SDL_RWops* in = SDL_RWFromFile(sprite.file.c_str(), "rb");
  SurfacePtr raw(in ? IMG_LoadSizedSVG_RW(in, rw, rh) : nullptr);
  if (in) SDL_RWclose(in);
  if (!raw) return {};  // Get reports the image when it falls back
  SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return {};
  if (argb->w != w || argb->h != h) {
    SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!exact || SDL_SoftStretchLinear(argb.get(), nullptr, exact.get(), nullptr) != 0) return {};
    argb = std::move(exact);
  }
  const bool opaque = BakeTint(argb.get(), tint);
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, argb.get()));
  if (!texture) return {};
  // An opaque image (the felt, a panel) is copied over what lies beneath: cheaper still.
  SDL_SetTextureBlendMode(texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  ++settledRasters_;
  entry.texture = std::move(texture);
  entry.size = {w, h};
  return {entry.texture.get(), w, h};
}

SDL_Surface* SpriteCache::Pixels(const Sprite& sprite, int w, int h) {
  const std::string file = sprite.file.string();
  if (failed_.count(file) || w <= 0 || h <= 0 || w > maxTextureSize_ || h > maxTextureSize_)
    return nullptr;
  const auto key = std::make_tuple(file, w, h);
  if (auto it = pixels_.find(key); it != pixels_.end()) return it->second.get();
  if (pixels_.size() >= kMostPixelCopies) pixels_.clear();
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  SurfacePtr raw(in ? IMG_LoadSizedSVG_RW(in, w, h) : nullptr);
  if (in) SDL_RWclose(in);
  ++drawRasters_;
  if (!raw) {
    Log::Error("Image " + file + " cannot be drawn: " + IMG_GetError());
    failed_.insert(file);
    return nullptr;
  }
  SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return nullptr;
  if (argb->w != w || argb->h != h) {
    // The SVG's own proportions may round differently; stretch to the exact size asked for.
    SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!exact) return nullptr;
    SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(argb.get(), nullptr, exact.get(), nullptr);
    argb = std::move(exact);
  }
  return pixels_.emplace(key, std::move(argb)).first->second.get();
}

}  // namespace platform::sdl

#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform::sdl {
namespace {
constexpr int kStepsPerOctave = 4;
constexpr int kMinStep = -4 * kStepsPerOctave;  // 1/16 of the native size
constexpr int kMaxStep = 4 * kStepsPerOctave;   // 16 times
// A larger texture already made is reused when it is at most this many steps (2x) too big.
constexpr int kReuseSteps = kStepsPerOctave;
// The step of a texture rasterised at the size of a first drawing rather than at a step.
constexpr int kExactStep = 1 << 20;
// New settled textures made in one frame at most: a screen that appears settles over a few
// frames instead of stalling one.
constexpr int kSettledPerFrame = 12;
// Of those, how many may need their picture rasterised: rasterising is the slow part of settling,
// and chips of a new size or a toast of stretched strips would otherwise stall the frame after
// they appear.
constexpr int kSettleRastersPerFrame = 1;
// A settled texture not drawn for this many frames is let go; so is every one past the cap.
constexpr uint64_t kSettledFrames = 120;
constexpr size_t kMostSettled = 1024;
// Textures for the general way and pictures in memory go when not drawn for this many frames.
constexpr uint64_t kUnusedFrames = 120;
// Pictures are kept in memory only to make the next texture of the same image and size
// (another tint, the settled copy, a radial fill); past this the least recently used go.
constexpr size_t kPictureBytes = size_t{8} << 20;
// An image that came at two new sizes within this many frames is changing size.
constexpr uint64_t kChangingFrames = 30;
// Settled sizes kept at once for one image and tint while it changes size, beyond those drawn
// in the current frame.
constexpr size_t kSizesPerImage = 4;
// A picture brought down to size instead of rasterised anew is at most this much larger.
constexpr float kLargestShrink = 1.25f;
// Preloaded pictures that no draw took within this many frames of the last preload go.
constexpr uint64_t kDecodedFrames = 120;

size_t Bytes(const SDL_Surface& s) {
  return static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * 4;
}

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

bool Opaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] >> 24) != 255) return false;
  }
  return true;
}

// Takes attribute `name` out of the attributes of a start tag.
void RemoveAttribute(std::string& tag, std::string_view name) {
  for (size_t pos = tag.find(name); pos != std::string::npos; pos = tag.find(name, pos + 1)) {
    if (pos == 0 || !std::isspace(static_cast<unsigned char>(tag[pos - 1]))) continue;
    size_t i = pos + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string::npos) return;
    tag.erase(pos - 1, close + 1 - (pos - 1));
    pos = pos > 1 ? pos - 2 : 0;
  }
}

// The SVG made w x h pixels large, stretched to that size if its proportions differ: SDL_image
// would otherwise keep the proportions and draw a strip as a square.
std::string StretchedSvg(const std::string& svg, int w, int h) {
  const size_t start = svg.find("<svg");
  const size_t end = start == std::string::npos ? start : svg.find('>', start);
  if (end == std::string::npos) return svg;
  std::string attributes = svg.substr(start + 4, end - start - 4);
  std::string viewBox;
  if (attributes.find("viewBox") == std::string::npos) {
    Vec2 size;
    if (ReadSvgSize(svg, size)) {
      std::ostringstream box;
      box << " viewBox=\"0 0 " << size.x << ' ' << size.y << '"';
      viewBox = box.str();
    }
  }
  for (std::string_view name : {"width", "height", "preserveAspectRatio"})
    RemoveAttribute(attributes, name);
  return svg.substr(0, start) + "<svg width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" preserveAspectRatio=\"none\"" + viewBox + attributes +
         svg.substr(end);
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path rasterFolder)
    : renderer_(renderer), disk_(std::move(rasterFolder)) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
}

SpriteCache::~SpriteCache() {
  {
    std::lock_guard lock(jobsMutex_);
    stopJobs_ = true;
  }
  jobsWake_.notify_all();
  if (rasterThread_.joinable()) rasterThread_.join();
}

void SpriteCache::RasteriseLater(const Sprite& sprite, int w, int h) {
  const Art* art = ArtOf(sprite);
  if (!art->readable) return;
  {
    std::lock_guard lock(jobsMutex_);
    PictureKey key{sprite.file.string(), w, h};
    if (!asked_.insert(key).second) return;
    jobs_.push_back({std::move(key), art});
    if (!rasterThread_.joinable())
      rasterThread_ = std::thread([this] {
        RasterThread();
        // SDL keeps an error text for each thread that met one; this one is not SDL's own.
        SDL_TLSCleanup();
      });
  }
  jobsWake_.notify_one();
}

void SpriteCache::RasterThread() {
  std::unique_lock lock(jobsMutex_);
  for (;;) {
    jobsWake_.wait(lock, [&] { return stopJobs_ || !jobs_.empty(); });
    if (stopJobs_) return;
    RasterJob job = std::move(jobs_.front());
    jobs_.erase(jobs_.begin());
    lock.unlock();
    const auto& [file, w, h] = job.key;
    SurfacePtr made = Rasterise(*job.art, w, h);
    if (made) {
      disk_.Store(job.art->hash, *made);
      std::lock_guard decoded(decodedMutex_);
      lastDecodeFrame_ = frame_.load();
      decoded_.emplace(job.key, std::move(made));
    }
    lock.lock();
    // The picture now waits with the preloaded ones; a failed one is never asked for again.
    if (made) asked_.erase(job.key);
  }
}

int SpriteCache::StepFor(float scale) {
  if (!(scale > 0)) return kMinStep;
  const int step = static_cast<int>(std::ceil(kStepsPerOctave * std::log2(scale) - 1e-3f));
  return std::clamp(step, kMinStep, kMaxStep);
}

float SpriteCache::StepScale(int step) {
  return std::exp2(static_cast<float>(step) / kStepsPerOctave);
}

const SpriteCache::Art* SpriteCache::ArtOf(const Sprite& sprite) {
  const std::string file = sprite.file.string();
  std::lock_guard lock(artMutex_);
  if (auto it = art_.find(file); it != art_.end()) return &it->second;
  Art art;
  std::ifstream in(sprite.file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  art.svg = text.str();
  art.readable = art.svg.find("<svg") != std::string::npos;
  art.hash = RasterCache::Hash(art.svg.data(), art.svg.size());
  return &art_.emplace(file, std::move(art)).first->second;
}

SurfacePtr SpriteCache::Rasterise(const Art& art, int w, int h) {
  ++rasterCount_;
  const std::string svg = StretchedSvg(art.svg, w, h);
  SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfacePtr raw(in ? IMG_LoadSizedSVG_RW(in, w, h) : nullptr);
  if (in) SDL_RWclose(in);
  if (!raw) return nullptr;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb || (argb->w == w && argb->h == h)) return argb;
  // Rounding inside the rasteriser may leave a pixel over or under; bring it to the size asked.
  SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!exact || SDL_SoftStretchLinear(argb.get(), nullptr, exact.get(), nullptr) != 0)
    return nullptr;
  return exact;
}

SDL_Surface* SpriteCache::KeepPicture(PictureKey key, SurfacePtr surface) {
  pictureBytes_ += Bytes(*surface);
  pictures_.push_front({std::move(key), std::move(surface), frame_});
  while (pictureBytes_ > kPictureBytes && pictures_.size() > 1) {
    pictureBytes_ -= Bytes(*pictures_.back().surface);
    pictures_.pop_back();
  }
  return pictures_.front().surface.get();
}

SDL_Surface* SpriteCache::PictureOf(const Sprite& sprite, int w, int h, bool* rasterised) {
  PictureKey key{sprite.file.string(), w, h};
  for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
    if (it->key != key) continue;
    pictures_.splice(pictures_.begin(), pictures_, it);
    it->lastFrame = frame_;
    return it->surface.get();
  }
  {
    std::lock_guard lock(decodedMutex_);
    if (auto it = decoded_.find(key); it != decoded_.end()) {
      SurfacePtr surface = std::move(it->second);
      decoded_.erase(it);
      return KeepPicture(std::move(key), std::move(surface));
    }
  }
  const Art* art = ArtOf(sprite);
  if (!art->readable) return nullptr;
  if (SurfacePtr stored = disk_.Load(art->hash, w, h))
    return KeepPicture(std::move(key), std::move(stored));
  SurfacePtr made = Rasterise(*art, w, h);
  if (!made) return nullptr;
  if (rasterised) *rasterised = true;
  disk_.Store(art->hash, *made);
  return KeepPicture(std::move(key), std::move(made));
}

SDL_Surface* SpriteCache::LargerPicture(const std::string& file, int w, int h, float most) {
  Picture* best = nullptr;
  for (Picture& p : pictures_) {
    const int pw = std::get<1>(p.key), ph = std::get<2>(p.key);
    if (std::get<0>(p.key) != file || pw < w || ph < h || pw > w * most + 1 || ph > h * most + 1)
      continue;
    if (!best || pw * ph < std::get<1>(best->key) * std::get<2>(best->key)) best = &p;
  }
  if (!best) return nullptr;
  best->lastFrame = frame_;
  return best->surface.get();
}

bool SpriteCache::PictureReady(const Sprite& sprite, int w, int h) {
  PictureKey key{sprite.file.string(), w, h};
  for (const Picture& p : pictures_)
    if (p.key == key) return true;
  {
    std::lock_guard lock(decodedMutex_);
    if (decoded_.count(key)) return true;
  }
  const Art* art = ArtOf(sprite);
  return art->readable && disk_.Has(art->hash, w, h);
}

void SpriteCache::NoteNewSize(const Sprite& sprite) {
  auto& seen = newSizes_[&sprite];
  if (seen.second != frame_) seen = {seen.second, frame_};
}

bool SpriteCache::Changing(const Sprite& sprite) const {
  const auto it = newSizes_.find(&sprite);
  if (it == newSizes_.end()) return false;
  const uint64_t earlier = it->second.first;
  return earlier != 0 && earlier + kChangingFrames >= frame_;
}

void SpriteCache::Decode(const Sprite& sprite, float scale) {
  const int w = std::max(1, static_cast<int>(std::lround(sprite.nativeSize.x * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(sprite.nativeSize.y * scale)));
  if (w > maxTextureSize_ || h > maxTextureSize_) return;
  const Art* art = ArtOf(sprite);
  if (!art->readable) return;  // reported when it is first drawn
  lastDecodeFrame_ = frame_.load();
  if (disk_.enabled()) {
    if (!disk_.Has(art->hash, w, h))
      if (SurfacePtr made = Rasterise(*art, w, h)) disk_.Store(art->hash, *made);
    return;
  }
  PictureKey key{sprite.file.string(), w, h};
  {
    std::lock_guard lock(decodedMutex_);
    if (decoded_.count(key)) return;
  }
  SurfacePtr made = Rasterise(*art, w, h);
  if (!made) return;
  std::lock_guard lock(decodedMutex_);
  decoded_.emplace(std::move(key), std::move(made));
}

SpriteCache::Texture SpriteCache::Upload(const std::string& file, SDL_Surface* surface, int step) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!texture) {
    Log::Error("Image " + file + " could not become a texture: " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const Texture result{texture.get(), surface->w, surface->h};
  textures_[file].push_back({std::move(texture), surface->w, surface->h, step,
                             step == kExactStep && Opaque(*surface), frame_});
  return result;
}

SpriteCache::Texture SpriteCache::Get(const Sprite& sprite, float scale, int w, int h,
                                      bool upright) {
  const std::string key = sprite.file.string();
  if (failed_.count(key)) return {};
  const int step = StepFor(scale);
  w = std::max(1, w);
  h = std::max(1, h);
  GeneralTexture* best = nullptr;
  for (GeneralTexture& t : textures_[key]) {
    const bool byStep = t.step != kExactStep && t.step >= step && t.step <= step + kReuseSteps;
    const bool bySize = t.w >= w && t.h >= h && t.w <= 2 * w + 1 && t.h <= 2 * h + 1;
    if ((byStep || bySize) && (!best || t.w * t.h < best->w * best->h)) best = &t;
  }
  if (best) {
    best->lastFrame = frame_;
    return {best->texture.get(), best->w, best->h};
  }

  // A picture made before at exactly the drawn size (in memory, preloaded or on disk) serves the
  // first drawing and then becomes its settled copy; one a little larger in memory serves too.
  // Otherwise the image is rasterised at a step, which sizes around it share while it moves.
  if (upright && w <= maxTextureSize_ && h <= maxTextureSize_ && PictureReady(sprite, w, h))
    if (SDL_Surface* picture = PictureOf(sprite, w, h, nullptr))
      return Upload(key, picture, kExactStep);
  if (SDL_Surface* larger = LargerPicture(key, w, h, 2.f)) return Upload(key, larger, kExactStep);
  const float stepScale = StepScale(step);
  const float limit = static_cast<float>(maxTextureSize_);
  const float fit = std::min(
      {1.f, limit / (sprite.nativeSize.x * stepScale), limit / (sprite.nativeSize.y * stepScale)});
  const int rw = std::max(1, static_cast<int>(std::ceil(sprite.nativeSize.x * stepScale * fit)));
  const int rh = std::max(1, static_cast<int>(std::ceil(sprite.nativeSize.y * stepScale * fit)));
  bool rasterised = false;
  SDL_Surface* picture = PictureOf(sprite, rw, rh, &rasterised);
  if (rasterised) ++drawRasters_;
  if (!picture) {
    Log::Error("Image " + key + " cannot be drawn: " + IMG_GetError());
    failed_.insert(key);
    return {};
  }
  return Upload(key, picture, step);
}

void SpriteCache::NextFrame() {
  const uint64_t frame = ++frame_;
  settledBudget_ = kSettledPerFrame;
  settleRasterBudget_ = kSettleRastersPerFrame;
  if (frame % 60 != 0 && settled_.size() <= kMostSettled) return;
  std::erase_if(settled_, [&](const auto& entry) {
    return entry.second.lastFrame + kSettledFrames < frame || settled_.size() > kMostSettled;
  });
  if (frame % 60 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    std::erase_if(it->second,
                  [&](const GeneralTexture& t) { return t.lastFrame + kUnusedFrames < frame; });
    it = it->second.empty() ? textures_.erase(it) : std::next(it);
  }
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->lastFrame + kUnusedFrames >= frame) {
      ++it;
      continue;
    }
    pictureBytes_ -= Bytes(*it->surface);
    it = pictures_.erase(it);
  }
  std::erase_if(newSizes_,
                [&](const auto& entry) { return entry.second.second + kChangingFrames < frame; });
  if (lastDecodeFrame_ + kDecodedFrames < frame) {
    std::lock_guard lock(decodedMutex_);
    decoded_.clear();
  }
}

size_t SpriteCache::settledBytes() const {
  size_t bytes = 0;
  for (const auto& [key, entry] : settled_)
    if (entry.texture)
      bytes += static_cast<size_t>(entry.size.x) * static_cast<size_t>(entry.size.y) * 4;
  return bytes;
}

size_t SpriteCache::textureCount() const {
  size_t count = 0;
  for (const auto& [file, list] : textures_) count += list.size();
  return count;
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
  const SettledKey key{&sprite, w, h, tint};
  SettledTexture& entry = settled_[key];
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
    if (!entry.seenBefore) NoteNewSize(sprite);
    entry.lastFrame = frame_;
  }
  if (!entry.seenBefore || settledBudget_ <= 0 || failed_.count(entry.file)) return {};
  // A window dragged through many sizes must not pile up pictures of every size.
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  if (settledBytes() + bytes > settledByteBudget_) {
    std::erase_if(settled_, [&](const auto& e) { return e.second.lastFrame != frame_; });
    if (settledBytes() + bytes > settledByteBudget_) return {};
  }
  const bool changing = Changing(sprite);
  if (changing) {
    // A breathing title settles at each size it rests at: only its latest few are kept.
    std::vector<std::pair<uint64_t, SettledKey>> sizes;
    for (const auto& [k, e] : settled_)
      if (k.sprite == &sprite && k.tint == tint && e.texture && e.lastFrame != frame_)
        sizes.push_back({e.lastFrame, k});
    std::sort(sizes.begin(), sizes.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = kSizesPerImage; i < sizes.size(); ++i) settled_.erase(sizes[i].second);
  }
  SettledTexture& made = settled_[key];

  // Untinted, the texture of the image's first drawing at this size is the settled one already.
  auto& general = textures_[made.file];
  if (tint == 0xffffffffu) {
    for (auto it = general.begin(); it != general.end(); ++it) {
      if (it->step != kExactStep || it->w != w || it->h != h) continue;
      made.texture = std::move(it->texture);
      SDL_SetTextureBlendMode(made.texture.get(),
                              it->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(made.texture.get(), 255, 255, 255);
      SDL_SetTextureAlphaMod(made.texture.get(), 255);
      general.erase(it);
      made.size = {w, h};
      --settledBudget_;
      ++settledRasters_;
      return {made.texture.get(), w, h};
    }
  }
  SurfacePtr argb;
  if (changing && !disk_.Has(ArtOf(sprite)->hash, w, h))
    if (SDL_Surface* larger = LargerPicture(made.file, w, h, kLargestShrink)) {
      argb.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
      if (argb && SDL_SoftStretchLinear(larger, nullptr, argb.get(), nullptr) != 0) argb.reset();
    }
  if (!argb) {
    const bool ready = PictureReady(sprite, w, h);
    if (!ready && onThread_) {
      RasteriseLater(sprite, w, h);
      return {};
    }
    if (!ready && settleRasterBudget_ <= 0) return {};
    SDL_Surface* picture = PictureOf(sprite, w, h, nullptr);
    if (!ready) --settleRasterBudget_;
    if (!picture) return {};  // Get reports the image when it falls back
    argb.reset(SDL_DuplicateSurface(picture));
    if (!argb) return {};
  }
  const bool opaque = BakeTint(argb.get(), tint);
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, argb.get()));
  if (!texture) return {};
  // An opaque image (the felt, a panel) is copied over what lies beneath: cheaper still.
  SDL_SetTextureBlendMode(texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  made.texture = std::move(texture);
  made.size = {w, h};
  --settledBudget_;
  ++settledRasters_;
  return {made.texture.get(), w, h};
}

bool SpriteCache::Failed(const Sprite& sprite) const {
  return failed_.count(sprite.file.string()) > 0;
}

SDL_Surface* SpriteCache::Pixels(const Sprite& sprite, int w, int h) {
  const std::string file = sprite.file.string();
  if (failed_.count(file) || w <= 0 || h <= 0 || w > maxTextureSize_ || h > maxTextureSize_)
    return nullptr;
  bool rasterised = false;
  SDL_Surface* picture = PictureOf(sprite, w, h, &rasterised);
  if (rasterised) ++drawRasters_;
  if (!picture) {
    Log::Error("Image " + file + " cannot be drawn: " + IMG_GetError());
    failed_.insert(file);
  }
  return picture;
}

}  // namespace platform::sdl

/*
 * Renders text with SDL_ttf and keeps the textures in a least recently used list, with a hash
 * index of iterators into it. A miss goes from the key through the font map and the font pool to
 * one or two surfaces, whose textures count against a byte budget. Entries stay the cache's own: a
 * later miss or frame start can free them, and a miss may close fonts too. Ages are counted in
 * calls of NextFrame, so it has to run once a frame.
 */
#include "platform/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "platform/Log.h"

namespace platform::sdl {
namespace {
// Opened fonts are few in practice (a handful of sizes); a scaling tween that walks through many
// sizes closes them all rather than letting them pile up.
constexpr size_t kMaxFonts = 32;
// A text not drawn for this many frames is let go; the cache is looked over once a second.
constexpr uint64_t kUnusedFrames = 120;
constexpr uint64_t kSweepFrames = 60;
// What amounts, clocks, names and short notices are mostly made of.
constexpr const char* kWarmGlyphs =
    "0123456789.,:+-/% KMB ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz";

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}
}  // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>{}(k.text);
  // Each field of the key is mixed in, so labels that differ only in size or colour rarely
  // collide; operator== still decides the match.
  for (int v : {k.pixelSize, k.bold ? 1 : 0, k.wrapWidth, k.outline, k.align,
                static_cast<int>(k.fillRgb), static_cast<int>(k.outlineArgb)})
    h = h * 1000003u ^ std::hash<int>{}(v);
  return h;
}

// The pool is built from the members, as the parameters are already moved from; this relies on
// both paths being declared before `pool_`.
TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path regularFont,
                     std::filesystem::path boldFont, size_t byteBudget)
    : renderer_(renderer),
      regularFont_(std::move(regularFont)),
      boldFont_(std::move(boldFont)),
      budget_(byteBudget),
      pool_(regularFont_, boldFont_) {}

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
  const auto key = std::make_tuple(pixelSize, bold, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const std::filesystem::path& path = bold ? boldFont_ : regularFont_;
  PooledFont font = pool_.Open(pixelSize, bold, outline);
  if (!font) {
    // A failed open is not stored, so each later call tries again; the flag keeps that to one log
    // line per weight.
    if (!fontReported_[bold]) {
      fontReported_[bold] = true;
      Log::Error("Font " + path.string() + " cannot be opened: " + TTF_GetError());
    }
    return nullptr;
  }
  return fonts_.emplace(key, std::move(font)).first->second.get();
}

void TextCache::WarmFont(int pixelSize, bool bold, int outline) {
  // An outlined label draws its glyphs from the plain font as well, so that one is warmed in both
  // cases.
  Warm(pixelSize, bold, 0);
  if (outline > 0) Warm(pixelSize, bold, outline);
}

void TextCache::Warm(int pixelSize, bool bold, int outline) {
  if (fonts_.count(std::make_tuple(pixelSize, bold, outline))) return;
  if (fonts_.size() >= kMaxFonts) return;  // a font opened now would soon be closed again
  if (TTF_Font* font = Font(pixelSize, bold, outline))
    SurfacePtr(TTF_RenderUTF8_Blended(font, kWarmGlyphs, SDL_Color{255, 255, 255, 255}));
}

bool TextCache::Render(const Key& key, Entry& entry) {
  TTF_Font* font = Font(key.pixelSize, key.bold);
  TTF_Font* outlineFont = key.outline > 0 ? Font(key.pixelSize, key.bold, key.outline) : nullptr;
  if (!font || (key.outline > 0 && !outlineFont)) return false;
  auto colour = [](uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                     static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24)};
  };
  const bool lines = key.wrapWidth > 0 || key.text.find('\n') != std::string::npos;
  auto render = [&](TTF_Font* f, SDL_Color c) {
    if (!lines) return SurfacePtr(TTF_RenderUTF8_Blended(f, key.text.c_str(), c));
    // Alignment is a setting of the font, which other keys share, so it is set again before each
    // wrapped render.
    TTF_SetFontWrappedAlign(f, key.align);
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(
        f, key.text.c_str(), c, static_cast<Uint32>(std::max(0, key.wrapWidth))));
  };
  // The fill is forced opaque: 0x336699 becomes 0xff336699, split into red 51, green 102, blue 153
  // and alpha 255.
  SurfacePtr fill = render(font, colour(0xff000000u | key.fillRgb));
  if (!fill) return false;
  ++renders_;
  entry.fill = MakeTexture(renderer_, fill.get());
  entry.fillSize = {fill->w, fill->h};
  entry.size = entry.fillSize;
  // Counted at four bytes a pixel: a 100 x 20 fill takes 8000, and a 104 x 24 outline adds 9984.
  entry.bytes = static_cast<size_t>(fill->w) * static_cast<size_t>(fill->h) * 4;
  if (outlineFont) {
    SurfacePtr outline = render(outlineFont, colour(key.outlineArgb));
    // Without an outline surface the entry is still kept, with the fill alone and the fill's size.
    if (outline) {
      entry.outline = MakeTexture(renderer_, outline.get());
      entry.size = {outline->w, outline->h};
      entry.bytes += static_cast<size_t>(outline->w) * static_cast<size_t>(outline->h) * 4;
    }
  }
  return entry.fill != nullptr;
}

const TextCache::Entry* TextCache::Get(const Key& key) {
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing relinks the node without moving the entry, so the iterator in `index_` and pointers
    // to the entry stay valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->second.lastFrame = frame_;
    return &it->second->second;
  }
  // Must come before Render, which holds font pointers while it works. At 33 open fonts all are
  // closed, and those needed are opened again.
  if (fonts_.size() > kMaxFonts) fonts_.clear();
  Entry entry;
  if (!Render(key, entry)) return nullptr;
  bytes_ += entry.bytes;
  entry.lastFrame = frame_;
  lru_.emplace_front(key, std::move(entry));
  index_[key] = lru_.begin();
  Evict();
  return &lru_.front().second;
}

// An entry last drawn in frame 60 survives the sweep at 180, since 60 + 120 is not below 180, and
// goes at 240.
void TextCache::NextFrame() {
  if (++frame_ % kSweepFrames != 0) return;
  // The least recently used are at the back.
  while (!lru_.empty() && lru_.back().second.lastFrame + kUnusedFrames < frame_) {
    bytes_ -= lru_.back().second.bytes;
    // The key lives in the list node, so the index entry has to go before the node does.
    index_.erase(lru_.back().first);
    lru_.pop_back();
  }
}

void TextCache::Evict() {
  // The entry just made stays, even when it alone is over the budget.
  while (bytes_ > budget_ && lru_.size() > 1) {
    auto& last = lru_.back();
    bytes_ -= last.second.bytes;
    index_.erase(last.first);
    lru_.pop_back();
  }
}

}  // namespace platform::sdl

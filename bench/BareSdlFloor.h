/*
 * Replays recorded frames on a renderer it borrows, through textures cached by what shapes their
 * pixels. Draw gets its textures from Image and Label, which build one on a miss, so Prepare
 * merely moves that cost ahead of the first frame. An item's alpha is left out of the cache keys
 * and set on the texture before each copy, so a fade reuses one texture. Textures and fonts are
 * kept until the destructor.
 */
#pragma once

// The floor: the least a plain SDL program must do to show a recorded draw list. Each image is
// rasterised once by SDL_image at the size it is drawn (stretched to it if need be) with its
// colour multiplied in, each label rendered once by SDL_ttf in its colours, and every frame is a
// clear plus one SDL copy per item: pixel for pixel where the item is upright, turned by SDL
// otherwise, faded with SDL's alpha mod.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "RecordedFrame.h"

class BareSdlFloor {
 public:
  BareSdlFloor(SDL_Renderer* renderer, const std::string& fontFolder)
      : renderer_(renderer), fonts_(fontFolder) {}
  // Must run before the renderer is destroyed and before TTF_Quit, because the textures belong to
  // the one and the fonts to the other; floor.cpp closes the object's scope first for this reason.
  ~BareSdlFloor() {
    for (auto& [key, t] : images_) SDL_DestroyTexture(t);
    for (auto& [key, t] : labels_) {
      SDL_DestroyTexture(t.fill);
      if (t.outline) SDL_DestroyTexture(t.outline);
    }
    for (auto& [key, f] : openFonts_) TTF_CloseFont(f);
  }
  BareSdlFloor(const BareSdlFloor&) = delete;
  BareSdlFloor& operator=(const BareSdlFloor&) = delete;

  // Rasterises and renders everything the frames draw.
  void Prepare(const std::vector<RecordedFrame>& frames) {
    for (const RecordedFrame& frame : frames)
      for (const RecordedDraw& d : frame) {
        // An item with neither text nor a file is a solid rectangle and needs no texture.
        if (d.text)
          Label(d);
        else if (!d.file.empty())
          Image(d);
      }
  }

  // Items are painted in list order, so later ones cover earlier ones.
  void Draw(const RecordedFrame& frame) {
    SDL_SetRenderDrawColor(renderer_, 11, 26, 20, 255);
    SDL_RenderClear(renderer_);
    for (const RecordedDraw& d : frame) {
      if (d.text) {
        const LabelTextures& t = Label(d);
        if (!t.fill) continue;
        // Aligns by the outlined size where there is an outline. With cx 100, a box 80 wide and a
        // label 30 wide, x is 60 for left, 85 for centre and 110 for right.
        const float x = d.hAlign == 0   ? d.cx - d.w / 2
                        : d.hAlign == 2 ? d.cx + d.w / 2 - t.w
                                        : d.cx - t.w / 2.f;
        const float y = d.vAlign == 0   ? d.cy - d.h / 2
                        : d.vAlign == 2 ? d.cy + d.h / 2 - t.h
                                        : d.cy - t.h / 2.f;
        // The outline goes first so that the fill lies on top of it; both take the label's alpha
        // and fade together.
        if (t.outline) Copy(t.outline, {x, y, float(t.w), float(t.h)}, d.argb);
        // Outlined glyphs reach out by the outline's width on each side, so the fill moves in by
        // as much: with outline 2 and x 60 it starts at 62.
        Copy(t.fill, {x + d.outline, y + d.outline, float(t.fw), float(t.fh)}, d.argb);
        continue;
      }
      const SDL_FRect dst{d.cx - d.w / 2, d.cy - d.h / 2, d.w, d.h};
      if (d.file.empty()) {
        // The shifts bind tighter than the masks. The alpha counts only under the renderer's own
        // draw blend mode, which floor.cpp sets to blend beforehand.
        SDL_SetRenderDrawColor(renderer_, d.argb >> 16 & 255, d.argb >> 8 & 255, d.argb & 255,
                               d.argb >> 24);
        SDL_RenderFillRectF(renderer_, &dst);
        continue;
      }
      SDL_Texture* texture = Image(d);
      if (!texture) continue;
      int tw = 0, th = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
      // Turns the shown fractions into texels: on a texture 200 wide, u 0.25 and uw 0.75 give x 50
      // and width 150. At least one texel is kept, so a sliver never becomes an empty rectangle.
      const SDL_Rect src{int(std::lround(d.u * tw)), int(std::lround(d.v * th)),
                         std::max(1, int(std::lround(d.uw * tw))),
                         std::max(1, int(std::lround(d.vh * th)))};
      SDL_SetTextureAlphaMod(texture, d.argb >> 24);
      // An opaque image at full strength is copied over what lies beneath, without blending.
      SDL_SetTextureBlendMode(texture, opaque_.count(texture) && d.argb >> 24 == 255
                                           ? SDL_BLENDMODE_NONE
                                           : SDL_BLENDMODE_BLEND);
      // An upright item takes its size from src, not dst, so rounding cannot cause a one-pixel
      // rescale.
      if (std::fabs(d.degrees) < 0.01f && !d.flip) {
        const SDL_Rect at{int(std::lround(dst.x)), int(std::lround(dst.y)), src.w, src.h};
        SDL_RenderCopy(renderer_, texture, &src, &at);
      } else {
        // The null centre turns the image about the middle of dst, which is the recorded cx and
        // cy.
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, d.degrees, nullptr,
                          d.flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
      }
    }
  }

 private:
  // fw and fh measure the fill; w and h measure the outline, or the fill again when there is none.
  struct LabelTextures {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int fw = 0, fh = 0, w = 0, h = 0;
  };

  void Copy(SDL_Texture* t, SDL_FRect dst, uint32_t argb) {
    SDL_SetTextureAlphaMod(t, argb >> 24);
    const SDL_Rect at{int(std::lround(dst.x)), int(std::lround(dst.y)), int(dst.w), int(dst.h)};
    SDL_RenderCopy(renderer_, t, nullptr, &at);
  }

  // Sizes the texture for the whole image, not the part shown: a bar recorded 50 wide with uw 0.25
  // gives 200, so all its fill levels share one texture. uw and vh must be above 0.
  SDL_Texture* Image(const RecordedDraw& d) {
    const int w = std::max(1, int(std::lround(d.w / d.uw)));
    const int h = std::max(1, int(std::lround(d.h / d.vh)));
    const uint32_t rgb = d.argb & 0xffffff;
    const auto key = std::make_tuple(d.file, w, h, rgb);
    if (auto it = images_.find(key); it != images_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    SDL_Surface* exact = nullptr;
    if (SDL_RWops* in = SDL_RWFromFile(d.file.c_str(), "rb")) {
      if (SDL_Surface* s = IMG_LoadSizedSVG_RW(in, w, h)) {
        // The stretch needs both surfaces in the same 32-bit format, hence the conversion first.
        exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_SoftStretchLinear(argb, nullptr, exact, nullptr);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
      }
      // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
      SDL_RWclose(in);
    }
    if (exact) {
      bool opaque = true;
      for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch in bytes, as SDL may pad them beyond w pixels.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(exact->pixels) + y * exact->pitch);
        for (int x = 0; x < w; ++x) {
          const Uint32 p = row[x];
          // Multiplies each channel by the tint: 200 with tint 128 gives 100, and 255 leaves it
          // unchanged. Alpha is kept as it was.
          const Uint32 r = (p >> 16 & 255) * (rgb >> 16) / 255,
                       g = (p >> 8 & 255) * (rgb >> 8 & 255) / 255,
                       b = (p & 255) * (rgb & 255) / 255;
          row[x] = (p & 0xff000000u) | r << 16 | g << 8 | b;
          opaque = opaque && (p >> 24) == 255;
        }
      }
      texture = SDL_CreateTextureFromSurface(renderer_, exact);
      if (opaque) opaque_.insert(texture);
      SDL_FreeSurface(exact);
    }
    // A failure is stored as null too, so a bad file is tried once and then skipped by Draw.
    return images_[key] = texture;
  }

  // The outline is a setting of the open font, so each outline width gets a font of its own.
  TTF_Font* Font(int size, bool bold, int outline) {
    const auto key = std::make_tuple(size, bold, outline);
    if (auto it = openFonts_.find(key); it != openFonts_.end()) return it->second;
    TTF_Font* f =
        TTF_OpenFont((fonts_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf")).c_str(), size);
    if (f && outline) TTF_SetFontOutline(f, outline);
    return openFonts_[key] = f;
  }

  // Sets w and h only on success. Labels with a newline take the wrapped call even without a wrap
  // width, since the plain one renders a single line.
  SDL_Texture* Render(TTF_Font* f, const RecordedDraw& d, uint32_t argb, int& w, int& h) {
    const SDL_Color white{Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
    SDL_Surface* s = d.wrapWidth > 0 || d.label.find('\n') != std::string::npos
                         ? TTF_RenderUTF8_Blended_Wrapped(f, d.label.c_str(), white, d.wrapWidth)
                         : TTF_RenderUTF8_Blended(f, d.label.c_str(), white);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    return t;
  }

  // The reference stays valid as more labels are added, because std::map does not move its
  // entries.
  const LabelTextures& Label(const RecordedDraw& d) {
    const auto key = std::make_tuple(d.label, d.pixelSize, d.bold, d.wrapWidth, d.outline,
                                     d.argb & 0xffffff, d.outlineArgb);
    if (auto it = labels_.find(key); it != labels_.end()) return it->second;
    LabelTextures t;
    if (TTF_Font* f = Font(d.pixelSize, d.bold, 0)) {
      // Rendered at full alpha, since Copy applies the label's alpha later and it would otherwise
      // count twice.
      t.fill = Render(f, d, d.argb | 0xff000000u, t.fw, t.fh);
      t.w = t.fw;
      t.h = t.fh;
    }
    if (d.outline > 0)
      if (TTF_Font* f = Font(d.pixelSize, d.bold, d.outline))
        t.outline = Render(f, d, d.outlineArgb, t.w, t.h);
    return labels_[key] = t;
  }

  SDL_Renderer* renderer_;
  std::string fonts_;
  std::map<std::tuple<std::string, int, int, uint32_t>, SDL_Texture*> images_;
  std::map<std::tuple<std::string, int, bool, int, int, uint32_t, uint32_t>, LabelTextures> labels_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> openFonts_;
  std::set<SDL_Texture*> opaque_;
};

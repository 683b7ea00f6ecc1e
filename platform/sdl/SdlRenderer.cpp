#include "platform/sdl/SdlRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/Resources.h"

namespace platform::sdl {
namespace {
constexpr float kPi = 3.14159265358979f;
// A missing image is drawn as a loud magenta block, so that it is noticed and never a crash.
constexpr Color kMissing{1, 0, 1, 1};

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
uint32_t Rgb(Color c) {
  return (uint32_t{Channel(c.r)} << 16) | (uint32_t{Channel(c.g)} << 8) | uint32_t{Channel(c.b)};
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Neither turned nor mirrored: the image's rows and columns run along the output's.
bool Upright(const Affine& m) {
  return std::fabs(m.b) <= 1e-4f * Length(m.a, m.b) && std::fabs(m.c) <= 1e-4f * Length(m.c, m.d) &&
         m.a > 0 && m.d < 0;
}

// The point where a ray from the rectangle's centre, at `degrees` clockwise from straight up,
// leaves the rectangle.
Vec2 RadialEdge(const Rect& r, float degrees) {
  const float a = degrees * kPi / 180;
  const float dx = std::sin(a), dy = std::cos(a);
  const float hw = r.w / 2, hh = r.h / 2;
  const float inf = std::numeric_limits<float>::infinity();
  const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : inf,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : inf);
  return {r.x + hw + dx * t, r.y + hh + dy * t};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetRoot,
                         std::filesystem::path rasterFolder)
    : renderer_(renderer),
      sprites_(renderer, std::move(rasterFolder)),
      texts_(renderer, ResourceCache(assetRoot).FontPath(false),
             ResourceCache(assetRoot).FontPath(true)) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // Until the first frame, images preloaded for the screen are decoded at the window's scale.
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
    const float scale = std::min(w / Engine::kDesignWidth, h / Engine::kDesignHeight);
    ppu_ = scale;
    preloadScale_ = scale;
    output_ = {w, h};
    canvas_ = {w / scale, h / scale};
  }
}

void SdlRenderer::UpdateScale() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  output_ = {std::max(1, w), std::max(1, h)};
  ppu_ = canvas_.y > 0 ? static_cast<float>(output_.y) / canvas_.y : 1.f;
  preloadScale_ = ppu_;
}

void SdlRenderer::BeginFrame(Vec2 canvasSize, Color clear) {
  canvas_ = canvasSize;
  UpdateScale();
  frameItems_ = 0;
  ForgetUnusedPictures();
  if (onlyChanges_) {
    current_.Start(canvasSize, clear, output_);
    return;
  }
  sprites_.NextFrame();
  texts_.NextFrame();
  Clear(clear);
}

void SdlRenderer::EndFrame() {
  if (!onlyChanges_) {
    changed_ = true;
    return;
  }
  changed_ = settlePending_ || !current_.Same(previous_);
  if (!changed_) return;
  // While images settle the whole frame is drawn: they may sit anywhere.
  damage_ = onlyDamage_ && !settlePending_ ? current_.Damage(previous_)
                                           : std::vector<SDL_Rect>{{0, 0, output_.x, output_.y}};
  const std::vector<SDL_Rect>& damage = damage_;
  settlePending_ = false;
  sprites_.NextFrame();
  texts_.NextFrame();
  // Each box is drawn again from the calls that reach into it, over the picture kept outside it.
  const auto sprite = [this](const SpriteDraw& d) { DrawSpriteNow(d); };
  const auto text = [this](const TextDraw& d) { DrawTextNow(d); };
  for (const SDL_Rect& box : damage) {
    Clear(current_.clear(), &box);
    current_.Replay(box, sprite, text);
  }
  // What lies outside every box is still on screen: its textures are kept as if it were drawn.
  keepOnly_ = true;
  current_.ReplayOutside(damage, sprite, text);
  keepOnly_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  std::swap(current_, previous_);
  changed_ = !damage.empty();
}

void SdlRenderer::DrawSprite(const SpriteDraw& draw) {
  if (capturing_) {
    capturing_->next.Add(draw);
    return;
  }
  ++frameItems_;
  if (onlyChanges_)
    current_.Add(draw);
  else
    DrawSpriteNow(draw);
}

void SdlRenderer::DrawText(const TextDraw& draw) {
  if (capturing_) {
    capturing_->next.Add(draw);
    return;
  }
  ++frameItems_;
  if (onlyChanges_)
    current_.Add(draw);
  else
    DrawTextNow(draw);
}

void SdlRenderer::Clear(Color clear, const SDL_Rect* area) {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, area);
  const SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  // A clear ignores the clip; a filled box keeps to it.
  if (area)
    SDL_RenderFillRect(renderer_, area);
  else
    SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Affine SdlRenderer::ToPixels(const Affine& transform) const {
  // Canvas y grows upwards from the centre; pixel rows grow downwards from the top.
  const Affine canvasToPixels{ppu_,
                              0,
                              0,
                              -ppu_,
                              output_.x / 2.f - static_cast<float>(shift_.x),
                              output_.y / 2.f - static_cast<float>(shift_.y)};
  return canvasToPixels * transform;
}

Vec2 SdlRenderer::CanvasToPixel(Vec2 p) const { return ToPixels(Affine{}).Apply(p); }

void SdlRenderer::Preload(const Sprite& sprite) { sprites_.Decode(sprite, preloadScale_.load()); }

void SdlRenderer::DrawQuad(SDL_Texture* texture, SDL_Point textureSize, const Affine& m, Rect r,
                           SDL_FRect uv, Color color, bool snap) {
  const float sx = Length(m.a, m.b), sy = Length(m.c, m.d);
  const float wPx = sx * r.w, hPx = sy * r.h;
  if (!(wPx > 0.01f) || !(hPx > 0.01f)) return;
  const SDL_Color c = ToSdl(color);
  const SDL_Rect src{static_cast<int>(std::lround(uv.x * textureSize.x)),
                     static_cast<int>(std::lround(uv.y * textureSize.y)),
                     std::max(1, static_cast<int>(std::lround(uv.w * textureSize.x))),
                     std::max(1, static_cast<int>(std::lround(uv.h * textureSize.y)))};
  if (texture) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
  }

  // Upright and unrotated: a plain copy, which the software renderer also filters smoothly.
  if (Upright(m)) {
    SDL_FRect dst{m.tx + m.a * r.x, m.ty + m.d * (r.y + r.h), wPx, hPx};
    if (!texture) {
      // An opaque fill needs no blending, which costs the software renderer many times a copy.
      if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
      if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      return;
    }
    if (snap) {
      // Text drawn at its own size lands on whole pixels, so its glyphs stay sharp.
      dst.x = std::round(dst.x);
      dst.y = std::round(dst.y);
      if (std::fabs(dst.w - src.w) < 0.75f) dst.w = static_cast<float>(src.w);
      if (std::fabs(dst.h - src.h) < 0.75f) dst.h = static_cast<float>(src.h);
    }
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }

  // Rotated, perhaps mirrored, but still a rectangle: one rotated copy.
  const bool rectangular = std::fabs(m.a * m.c + m.b * m.d) <= 1e-4f * sx * sy;
  if (texture && rectangular) {
    const Vec2 centre = m.Apply({r.x + r.w / 2, r.y + r.h / 2});
    const SDL_FRect dst{centre.x - wPx / 2, centre.y - hPx / 2, wPx, hPx};
    const float angle = std::atan2(m.b, m.a);
    // The texture's rows run down the screen along -(c, d); after the turn they run along
    // (-sin, cos). Opposite directions mean the image is mirrored top to bottom.
    const float down = (-m.c) * -std::sin(angle) + (-m.d) * std::cos(angle);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle * 180 / kPi, nullptr,
                      down < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return;
  }

  // Anything else (a skew from a rotated parent with uneven scale): two textured triangles.
  fan_.clear();
  fan_.push_back({{r.x, r.y + r.h}, {uv.x, uv.y}});
  fan_.push_back({{r.x + r.w, r.y + r.h}, {uv.x + uv.w, uv.y}});
  fan_.push_back({{r.x + r.w, r.y}, {uv.x + uv.w, uv.y + uv.h}});
  fan_.push_back({{r.x, r.y}, {uv.x, uv.y + uv.h}});
  DrawFan(texture, m, fan_, color);
}

void SdlRenderer::DrawFan(SDL_Texture* texture, const Affine& m, const std::vector<FanPoint>& fan,
                          Color color) {
  if (fan.size() < 3) return;
  const SDL_Color c = ToSdl(color);
  if (texture) {
    // Vertex colours carry the tint here.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  vertices_.clear();
  indices_.clear();
  for (const FanPoint& p : fan) {
    const Vec2 px = m.Apply(p.local);
    // SDL refuses the whole shape if one texture coordinate lies outside 0..1, and a point on
    // the edge worked out in floats can miss by a rounding error: a radial fill whose sweep
    // passed a corner vanished for that frame.
    vertices_.push_back(
        {{px.x, px.y}, c, {std::clamp(p.uv.x, 0.f, 1.f), std::clamp(p.uv.y, 0.f, 1.f)}});
  }
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
    indices_.push_back(0);
    indices_.push_back(i);
    indices_.push_back(i + 1);
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::DrawSpriteNow(const SpriteDraw& d) {
  if (d.picture) {
    DrawPictureNow(d);
    return;
  }
  const Rect r = d.rect;
  if (!(r.w > 0) || !(r.h > 0)) return;
  const Affine m = ToPixels(d.transform);
  const float amount = std::clamp(d.fillAmount, 0.f, 1.f);
  if (d.fill != FillMethod::None && amount <= 0) return;

  const FillMethod fill = amount >= 1 ? FillMethod::None : d.fill;
  if (fill == FillMethod::None && d.sprite && software_) {
    if (DrawSettled(d, m)) return;
    settlePending_ = settlePending_ || (Upright(m) && !sprites_.Failed(*d.sprite));
  }

  SDL_Texture* texture = nullptr;
  SDL_Point size{1, 1};
  Color color = d.color;
  if (d.sprite) {
    const Vec2 native = d.sprite->nativeSize;
    const float scale = std::max(Length(m.a, m.b) * r.w / std::max(1.f, native.x),
                                 Length(m.c, m.d) * r.h / std::max(1.f, native.y));
    const int w = static_cast<int>(std::lround(Length(m.a, m.b) * r.w));
    const int h = static_cast<int>(std::lround(Length(m.c, m.d) * r.h));
    const bool upright = software_ && fill == FillMethod::None && Upright(m);
    const SpriteCache::Texture t = sprites_.Get(*d.sprite, scale, w, h, upright);
    texture = t.texture;
    size = {t.width, t.height};
    if (!texture) color = kMissing * Color{1, 1, 1, d.color.a};
  }
  if (keepOnly_) return;

  switch (fill) {
    case FillMethod::None:
      DrawQuad(texture, size, m, r, {0, 0, 1, 1}, color, false);
      return;
    case FillMethod::Horizontal: {
      const float w = r.w * amount;
      const bool fromRight = d.fillOrigin == 1;
      const Rect part{fromRight ? r.x + r.w - w : r.x, r.y, w, r.h};
      DrawQuad(texture, size, m, part, {fromRight ? 1 - amount : 0, 0, amount, 1}, color, false);
      return;
    }
    case FillMethod::Vertical: {
      const float h = r.h * amount;
      const bool fromTop = d.fillOrigin == 1;
      const Rect part{r.x, fromTop ? r.y + r.h - h : r.y, r.w, h};
      DrawQuad(texture, size, m, part, {0, fromTop ? 0 : 1 - amount, 1, amount}, color, false);
      return;
    }
    case FillMethod::Radial360: {
      if (software_ && DrawRadialPixels(d, m)) return;
      // A fan from the centre: the start and end of the sweep on the rectangle's edge, and every
      // corner passed on the way, so the filled part is exact and the image is not distorted.
      const float start = static_cast<float>(((d.fillOrigin % 4) + 4) % 4) * 90;
      const float sweep = amount * 360;
      const float sign = d.fillClockwise ? 1.f : -1.f;
      auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}; };
      std::vector<float> corners;
      for (Vec2 corner : {Vec2{r.w, r.h}, Vec2{r.w, -r.h}, Vec2{-r.w, -r.h}, Vec2{-r.w, r.h}}) {
        const float at = std::atan2(corner.x, corner.y) * 180 / kPi;
        float delta = std::fmod((at - start) * sign, 360.f);
        if (delta < 0) delta += 360;
        if (delta > 0 && delta < sweep) corners.push_back(delta);
      }
      std::sort(corners.begin(), corners.end());
      fan_.clear();
      const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
      fan_.push_back({centre, uvOf(centre)});
      auto edge = [&](float delta) {
        const Vec2 p = RadialEdge(r, start + sign * delta);
        fan_.push_back({p, uvOf(p)});
      };
      edge(0);
      for (float delta : corners) edge(delta);
      edge(sweep);
      DrawFan(texture, m, fan_, color);
      return;
    }
  }
}

void SdlRenderer::BeginPicture(const void* key) {
  if (!software_ || !keepPictures_ || pictureDepth_++ > 0) return;
  std::unique_ptr<Picture>& slot = pictures_[key];
  if (!slot) slot = std::make_unique<Picture>();
  capturing_ = slot.get();
  capturing_->unusedFrames = 0;
  capturing_->next.Start(canvas_, Color{0, 0, 0, 0}, output_);
}

void SdlRenderer::EndPicture() {
  if (!capturing_ || --pictureDepth_ > 0) return;
  Picture& picture = *capturing_;
  capturing_ = nullptr;
  if (!picture.next.Same(picture.kept)) {
    std::swap(picture.next, picture.kept);
    ++picture.revision;
    picture.stale = true;
    picture.box = picture.kept.Bounds();
  }
  if (picture.box.w <= 0 || picture.box.h <= 0) return;
  // One call in the canvas's units, over the pixels the picture covers.
  SpriteDraw d;
  d.picture = &picture;
  d.revision = picture.revision;
  d.rect = {(static_cast<float>(picture.box.x) - output_.x / 2.f) / ppu_,
            (output_.y / 2.f - static_cast<float>(picture.box.y + picture.box.h)) / ppu_,
            static_cast<float>(picture.box.w) / ppu_, static_cast<float>(picture.box.h) / ppu_};
  d.color = {1, 1, 1, 1};
  DrawSprite(d);
}

void SdlRenderer::ForgetUnusedPictures() {
  // A picture not drawn for two seconds at 60 frames a second lets its textures go.
  for (auto it = pictures_.begin(); it != pictures_.end();)
    if (++it->second->unusedFrames > 120)
      it = pictures_.erase(it);
    else
      ++it;
}

void SdlRenderer::DrawPictureNow(const SpriteDraw& d) {
  Picture& picture = *static_cast<Picture*>(const_cast<void*>(d.picture));
  const auto sprite = [this](const SpriteDraw& call) { DrawSpriteNow(call); };
  const auto text = [this](const TextDraw& call) { DrawTextNow(call); };
  if (keepOnly_ || !(picture.stale || !picture.texture)) {
    // The pictures its calls are made of stay in use, ready for when the picture changes.
    const bool keepOnly = keepOnly_;
    keepOnly_ = true;
    picture.kept.Replay(picture.box, sprite, text);
    keepOnly_ = keepOnly;
    if (keepOnly) return;
  } else {
    RenderPicture(picture);
  }
  if (picture.texture) SDL_RenderCopy(renderer_, picture.texture.get(), nullptr, &picture.box);
}

void SdlRenderer::RenderPicture(Picture& picture) {
  const int w = picture.box.w, h = picture.box.h;
  if (!picture.texture || picture.size.x != w || picture.size.y != h) {
    picture.target.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    picture.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    picture.size = {w, h};
    if (!picture.target || !picture.texture) {
      picture.texture.reset();
      return;
    }
    SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
  }
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, picture.target.get()) != 0) {
    picture.texture.reset();
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // An image that has not settled yet is drawn the general way: the picture is drawn again
  // once it has.
  const bool settling = settlePending_;
  settlePending_ = false;
  shift_ = {picture.box.x, picture.box.y};
  const SDL_Rect all{picture.box.x, picture.box.y, w, h};
  picture.kept.Replay(
      all, [this](const SpriteDraw& call) { DrawSpriteNow(call); },
      [this](const TextDraw& call) { DrawTextNow(call); });
  shift_ = {0, 0};
  picture.stale = settlePending_;
  settlePending_ = settling || settlePending_;
  picturePixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         picturePixels_.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, before);
  if (!read) {
    picture.texture.reset();
    return;
  }
  // Blending onto clear pixels leaves colours multiplied by their coverage; the copy onto the
  // screen multiplies them again, so they are divided back here.
  for (Uint32& pixel : picturePixels_) {
    const Uint32 a = pixel >> 24;
    if (a == 0 || a == 255) continue;
    const auto channel = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
    pixel = (a << 24) | (channel((pixel >> 16) & 0xff) << 16) |
            (channel((pixel >> 8) & 0xff) << 8) | channel(pixel & 0xff);
  }
  SDL_UpdateTexture(picture.texture.get(), nullptr, picturePixels_.data(), w * 4);
}

bool SdlRenderer::DrawSettled(const SpriteDraw& d, const Affine& m) {
  const Rect& r = d.rect;
  if (!Upright(m)) return false;
  const float x = m.tx + m.a * r.x, y = m.ty + m.d * (r.y + r.h);
  const int w = static_cast<int>(std::lround(m.a * r.w));
  const int h = static_cast<int>(std::lround(-m.d * r.h));
  // Off the output altogether: nothing to draw, and no texture worth making.
  if (x + w < 0 || y + h < 0 || x > output_.x || y > output_.y) return true;
  const SDL_Color c = ToSdl(d.color);
  const uint32_t tint =
      (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
  const SpriteCache::Texture t = sprites_.Settled(*d.sprite, w, h, tint);
  if (!t.texture) return false;
  if (keepOnly_) return true;
  const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), t.width,
                     t.height};
  SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
  return true;
}

bool SdlRenderer::DrawRadialPixels(const SpriteDraw& d, const Affine& m) {
  const Rect& r = d.rect;
  if (!Upright(m)) return false;
  const SDL_Rect dst{static_cast<int>(std::lround(m.tx + m.a * r.x)),
                     static_cast<int>(std::lround(m.ty + m.d * (r.y + r.h))),
                     std::max(1, static_cast<int>(std::lround(m.a * r.w))),
                     std::max(1, static_cast<int>(std::lround(-m.d * r.h)))};
  if (dst.w > 2048 || dst.h > 2048) return false;
  SDL_Surface* source = nullptr;
  if (d.sprite) {
    source = sprites_.Pixels(*d.sprite, dst.w, dst.h);
    if (!source) return false;  // the fan draws the missing-image colour
  }
  if (radialTextures_.size() > 32) radialTextures_.clear();
  auto& texture = radialTextures_[{dst.w, dst.h}];
  if (!texture) {
    texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, dst.w, dst.h));
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }

  const float start = static_cast<float>(((d.fillOrigin % 4) + 4) % 4) * 90;
  const float sweep = std::clamp(d.fillAmount, 0.f, 1.f) * 360;
  const float sign = d.fillClockwise ? 1.f : -1.f;
  // Each pixel's angle from the start and distance from the centre depend only on the size and
  // the start: worked out once, so that a running clock costs a few sums a pixel each frame.
  const float toUnitsX = r.w / dst.w, toUnitsY = r.h / dst.h;
  RadialGeometry& geometry = radialGeometry_[{dst.w, dst.h, start, sign, toUnitsX / toUnitsY}];
  const size_t count = static_cast<size_t>(dst.w) * static_cast<size_t>(dst.h);
  if (geometry.delta.size() != count) {
    if (radialGeometry_.size() > 32) {
      radialGeometry_.clear();
      return DrawRadialPixels(d, m);
    }
    geometry.delta.resize(count);
    geometry.radius.resize(count);
    for (int y = 0; y < dst.h; ++y) {
      const float dy = dst.h / 2.f - (y + 0.5f);
      for (int x = 0; x < dst.w; ++x) {
        const float dx = x + 0.5f - dst.w / 2.f;
        // The angle is taken in the image's own units, as the fan takes it.
        const float at = std::atan2(dx * toUnitsX, dy * toUnitsY) * 180 / kPi;
        float delta = std::fmod((at - start) * sign, 360.f);
        if (delta < 0) delta += 360;
        const size_t i =
            static_cast<size_t>(y) * static_cast<size_t>(dst.w) + static_cast<size_t>(x);
        geometry.delta[i] = delta;
        geometry.radius[i] = Length(dx, dy);
      }
    }
  }
  radialPixels_.resize(count);
  constexpr float kRadiansPerDegree = kPi / 180;
  for (int y = 0; y < dst.h; ++y) {
    const Uint32* row = source ? reinterpret_cast<const Uint32*>(
                                     static_cast<const Uint8*>(source->pixels) + y * source->pitch)
                               : nullptr;
    for (int x = 0; x < dst.w; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(dst.w) + static_cast<size_t>(x);
      const float delta = geometry.delta[i];
      const bool inside = delta <= sweep;
      const float off =
          inside ? std::min(delta, sweep - delta) : std::min(delta - sweep, 360 - delta);
      // Distance in pixels to the nearer edge of the wedge, for a smooth edge. Only distances
      // under half a pixel change the coverage, and there the angle is small enough that it
      // stands for its sine.
      const float distance = geometry.radius[i] * off * kRadiansPerDegree;
      const float coverage = std::clamp(0.5f + (inside ? distance : -distance), 0.f, 1.f);
      const Uint32 pixel = row ? row[x] : 0xffffffffu;
      const auto alpha =
          static_cast<Uint32>(std::lround(static_cast<float>(pixel >> 24) * coverage));
      radialPixels_[i] = (alpha << 24) | (pixel & 0x00ffffffu);
    }
  }
  SDL_UpdateTexture(texture.get(), nullptr, radialPixels_.data(), dst.w * 4);
  const SDL_Color c = ToSdl(d.color);
  SDL_SetTextureColorMod(texture.get(), c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture.get(), c.a);
  SDL_RenderCopy(renderer_, texture.get(), nullptr, &dst);
  return true;
}

bool SdlRenderer::TextKey(const TextDraw& d, TextCache::Key& key, float& scale) const {
  scale = d.transform.ScaleFactor() * ppu_;  // pixels per unit of this label
  const int pixelSize = static_cast<int>(std::lround(d.fontSize * scale));
  if (pixelSize < 2) return false;  // too small to read, and SDL_ttf cannot size it
  key.text = d.text ? *d.text : std::string();
  key.pixelSize = std::min(pixelSize, 1000);
  key.bold = d.bold;
  key.wrapWidth = d.wrap ? std::max(1, static_cast<int>(std::floor(d.rect.w * scale))) : 0;
  key.outline =
      d.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(d.outlineWidth * scale))) : 0;
  // The software renderer tints pixel by pixel at many times the cost of a plain copy: there the
  // colours are rendered into the text instead, the outline's own transparency too, and only a
  // fade of the whole label is applied when drawing.
  if (software_) {
    const float fade = d.color.a;
    const float outlineOwn =
        fade > 0 ? std::clamp(d.outlineColor.a / fade, 0.f, 1.f) : d.outlineColor.a;
    key.fillRgb = Rgb(d.color);
    key.outlineArgb = (uint32_t{Channel(outlineOwn)} << 24) | Rgb(d.outlineColor);
  }
  if (key.wrapWidth > 0 || key.text.find('\n') != std::string::npos)
    key.align = d.hAlign == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                : d.hAlign == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_CENTER;
  return true;
}

void SdlRenderer::PrepareText(const TextDraw& d) {
  TextCache::Key key;
  float scale = 1;
  if (TextKey(d, key, scale)) texts_.WarmFont(key.pixelSize, key.bold, key.outline);
}

void SdlRenderer::DrawTextNow(const TextDraw& d) {
  if (!d.text || d.text->empty()) return;
  const Affine m = ToPixels(d.transform);
  TextCache::Key key;
  float scale = 1;
  if (!TextKey(d, key, scale)) return;
  Color fill = d.color;
  Color outline = d.outlineColor;
  if (software_) {
    const float fade = d.color.a;
    fill = {1, 1, 1, fade};
    outline = {1, 1, 1, fade > 0 ? fade : 0};
  }
  const TextCache::Entry* entry = texts_.Get(key);
  if (!entry || keepOnly_) return;

  const float w = entry->size.x / scale, h = entry->size.y / scale;
  const Rect& r = d.rect;
  const float x = d.hAlign == HAlign::Left    ? r.x
                  : d.hAlign == HAlign::Right ? r.x + r.w - w
                                              : r.x + (r.w - w) / 2;
  const float y = d.vAlign == VAlign::Top      ? r.y + r.h - h
                  : d.vAlign == VAlign::Bottom ? r.y
                                               : r.y + (r.h - h) / 2;
  if (entry->outline)
    DrawQuad(entry->outline.get(), entry->size, m, {x, y, w, h}, {0, 0, 1, 1}, outline, true);
  const float inset = static_cast<float>(key.outline) / scale;
  const Rect glyphs{x + inset, y + h - inset - entry->fillSize.y / scale, entry->fillSize.x / scale,
                    entry->fillSize.y / scale};
  DrawQuad(entry->fill.get(), entry->fillSize, m, glyphs, {0, 0, 1, 1}, fill, true);
}

Vec2 SdlRenderer::MeasureText(const std::string& text, float fontSize, bool bold) {
  const int pixelSize = std::max(2, static_cast<int>(std::lround(fontSize * ppu_)));
  TTF_Font* font = texts_.Font(pixelSize, bold);
  if (!font) return Renderer::MeasureText(text, fontSize, bold);
  int widest = 0, lines = 0;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0)
      widest = std::max(widest, w);
    ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const int height = TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font);
  return {widest / ppu_, height / ppu_};
}

}  // namespace platform::sdl

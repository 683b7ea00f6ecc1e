#include "platform/sdl/FrameRecord.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {
bool SameAffine(const Affine& a, const Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool SameSprite(const SpriteDraw& a, const SpriteDraw& b) {
  return a.sprite == b.sprite && SameAffine(a.transform, b.transform) && SameRect(a.rect, b.rect) &&
         a.color == b.color && a.fill == b.fill && a.fillAmount == b.fillAmount &&
         a.fillOrigin == b.fillOrigin && a.fillClockwise == b.fillClockwise;
}
bool SameText(const TextDraw& a, const TextDraw& b) {
  return SameAffine(a.transform, b.transform) && SameRect(a.rect, b.rect) &&
         a.fontSize == b.fontSize && a.color == b.color && a.hAlign == b.hAlign &&
         a.vAlign == b.vAlign && a.bold == b.bold && a.wrap == b.wrap &&
         a.outlineWidth == b.outlineWidth && a.outlineColor == b.outlineColor;
}
// Widens `box` (x0, y0, x1, y1 in pixels) by the corners of `r` under `m`.
void Cover(float box[4], const Affine& m, const Rect& r, float margin) {
  for (Vec2 corner :
       {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    const Vec2 p = m.Apply(corner);
    box[0] = std::min(box[0], p.x - margin);
    box[1] = std::min(box[1], p.y - margin);
    box[2] = std::max(box[2], p.x + margin);
    box[3] = std::max(box[3], p.y + margin);
  }
}
}  // namespace

SDL_Rect FrameRecord::Damage(const FrameRecord& other) const {
  const SDL_Rect whole{0, 0, output_.x, output_.y};
  if (!valid_ || !other.valid_ || used_ != other.used_ || !(canvas_ == other.canvas_) ||
      !(clear_ == other.clear_) || output_.x != other.output_.x || output_.y != other.output_.y)
    return whole;
  const float ppu = canvas_.y > 0 ? static_cast<float>(output_.y) / canvas_.y : 1.f;
  const Affine toPixels{ppu, 0, 0, -ppu, output_.x / 2.f, output_.y / 2.f};
  float box[4] = {1e9f, 1e9f, -1e9f, -1e9f};
  for (size_t i = 0; i < used_; ++i) {
    const Call& a = calls_[i];
    const Call& b = other.calls_[i];
    if (a.isText != b.isText) return whole;
    if (a.isText ? SameText(a.text, b.text) && a.string == b.string
                 : SameSprite(a.sprite, b.sprite))
      continue;
    for (const Call* call : {&a, &b}) {
      if (call->isText) {
        // Glyphs and outline may run past the label's box: a font size all round covers them.
        const Affine m = toPixels * call->text.transform;
        Cover(box, m, call->text.rect, call->text.fontSize * m.ScaleFactor() + 2);
      } else {
        Cover(box, toPixels * call->sprite.transform, call->sprite.rect, 2);
      }
    }
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(box[0])));
  const int y0 = std::max(0, static_cast<int>(std::floor(box[1])));
  const int x1 = std::min(output_.x, static_cast<int>(std::ceil(box[2])));
  const int y1 = std::min(output_.y, static_cast<int>(std::ceil(box[3])));
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

void FrameRecord::Start(Vec2 canvas, Color clear, SDL_Point output) {
  canvas_ = canvas;
  clear_ = clear;
  output_ = output;
  used_ = 0;
  valid_ = true;
}

void FrameRecord::Add(const SpriteDraw& draw) {
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& call = calls_[used_++];
  call.isText = false;
  call.sprite = draw;
}

void FrameRecord::Add(const TextDraw& draw) {
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& call = calls_[used_++];
  call.isText = true;
  call.text = draw;
  call.string.assign(draw.text ? *draw.text : std::string());
  call.text.text = nullptr;
}

bool FrameRecord::Same(const FrameRecord& other) const {
  if (!valid_ || !other.valid_ || used_ != other.used_ || !(canvas_ == other.canvas_) ||
      !(clear_ == other.clear_) || output_.x != other.output_.x || output_.y != other.output_.y)
    return false;
  for (size_t i = 0; i < used_; ++i) {
    const Call& a = calls_[i];
    const Call& b = other.calls_[i];
    if (a.isText != b.isText) return false;
    if (a.isText ? !(SameText(a.text, b.text) && a.string == b.string)
                 : !SameSprite(a.sprite, b.sprite))
      return false;
  }
  return true;
}

void FrameRecord::Replay(const std::function<void(const SpriteDraw&)>& sprite,
                         const std::function<void(const TextDraw&)>& text) const {
  for (size_t i = 0; i < used_; ++i) {
    const Call& call = calls_[i];
    if (!call.isText) {
      sprite(call.sprite);
      continue;
    }
    TextDraw draw = call.text;
    draw.text = &call.string;
    text(draw);
  }
}

}  // namespace platform::sdl

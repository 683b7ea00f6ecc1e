#include "platform/sdl/FrameRecord.h"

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
}  // namespace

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

/*
 * Sits between its caller and a real renderer, which receives every draw unchanged. BeginFrame
 * opens a new list and notes the canvas size; each draw is then converted from canvas units to
 * output pixels and appended to the newest list. A draw recorded before any list has been opened
 * has nowhere to go, so recording should be switched between frames, not within one.
 */
#pragma once

// A renderer that hands every call on to another and keeps the frame's draw list in pixels, for
// the floor program to draw the same list with bare SDL calls.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "RecordedFrame.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"

class RecordingRenderer : public platform::Renderer {
 public:
  RecordingRenderer(std::unique_ptr<platform::Renderer> inner, platform::Vec2 outputPixels)
      : inner_(std::move(inner)), output_(outputPixels) {}

  // Lists pile up for as long as recording is on; the reference lets the caller take or clear
  // them.
  std::vector<RecordedFrame>& frames() { return frames_; }
  bool recording = true;

  void BeginFrame(platform::Vec2 canvasSize, platform::Color clear) override {
    canvas_ = canvasSize;
    if (recording) frames_.emplace_back();
    inner_->BeginFrame(canvasSize, clear);
  }
  void DrawSprite(const platform::SpriteDraw& draw) override {
    if (recording) Record(draw);
    inner_->DrawSprite(draw);
  }
  void DrawText(const platform::TextDraw& draw) override {
    if (recording) Record(draw);
    inner_->DrawText(draw);
  }
  void EndFrame() override { inner_->EndFrame(); }
  void Preload(const platform::Sprite& sprite) override { inner_->Preload(sprite); }
  void PrepareText(const platform::TextDraw& draw) override { inner_->PrepareText(draw); }
  platform::Vec2 MeasureText(const std::string& text, float fontSize, bool bold) override {
    return inner_->MeasureText(text, fontSize, bold);
  }

 private:
  // Clamping keeps a channel from spilling into its neighbour; 0.5 becomes 128.
  static uint32_t Argb(platform::Color c) {
    auto ch = [](float v) {
      return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    return ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
  }
  // Moves the origin from the canvas centre to the top left corner and turns y downwards. With
  // output 1280x720 and a canvas 360 high, ppu is 2 and the point (10, 20) lands on (660, 320).
  platform::Affine ToPixels(const platform::Affine& m) const {
    const float ppu = canvas_.y > 0 ? output_.y / canvas_.y : 1.f;
    return platform::Affine{ppu, 0, 0, -ppu, output_.x / 2, output_.y / 2} * m;
  }
  // Width and height are scaled by the lengths of the transformed axes, so they hold under
  // rotation.
  static void Place(RecordedDraw& d, const platform::Affine& m, platform::Rect r) {
    const platform::Vec2 c = m.Apply({r.x + r.w / 2, r.y + r.h / 2});
    d.cx = c.x;
    d.cy = c.y;
    d.w = std::sqrt(m.a * m.a + m.b * m.b) * r.w;
    d.h = std::sqrt(m.c * m.c + m.d * m.d) * r.h;
    d.degrees = std::atan2(m.b, m.a) * 180 / 3.14159265f;
    // An upright sprite has a 2 and d -2, so the determinant is -4 and flip is false. Mirrored
    // left to right, a is -2: the result is 4, recorded as a 180 degree turn plus a vertical flip.
    d.flip = m.a * m.d - m.b * m.c > 0;  // y is not flipped on the way to pixels: mirrored
  }
  void Record(const platform::SpriteDraw& s) {
    if (!(s.rect.w > 0) || !(s.rect.h > 0)) return;
    const float amount = std::clamp(s.fillAmount, 0.f, 1.f);
    // Dropping empty fills also keeps uw and vh above 0, which BareSdlFloor divides by.
    if (s.fill != platform::FillMethod::None && amount <= 0) return;
    RecordedDraw d;
    d.file = s.sprite ? s.sprite->file.string() : std::string();
    d.argb = Argb(s.color);
    platform::Rect r = s.rect;
    if (amount < 1 && s.fill == platform::FillMethod::Horizontal) {
      const bool fromRight = s.fillOrigin == 1;
      // The box and the image part are cut alike: x -50, width 100 and amount 0.25 from the right
      // give x 25, width 25, u 0.75 and uw 0.25.
      r = {fromRight ? r.x + r.w * (1 - amount) : r.x, r.y, r.w * amount, r.h};
      d.u = fromRight ? 1 - amount : 0;
      d.uw = amount;
    } else if (amount < 1 && s.fill == platform::FillMethod::Vertical) {
      const bool fromTop = s.fillOrigin == 1;
      r = {r.x, fromTop ? r.y + r.h * (1 - amount) : r.y, r.w, r.h * amount};
      // v runs down the image while the rect's y runs up, so a fill from the bottom starts at 1 -
      // amount.
      d.v = fromTop ? 0 : 1 - amount;
      d.vh = amount;
    }
    Place(d, ToPixels(s.transform), r);
    frames_.back().push_back(std::move(d));
  }
  void Record(const platform::TextDraw& t) {
    if (!t.text || t.text->empty()) return;
    RecordedDraw d;
    d.text = true;
    const platform::Affine m = ToPixels(t.transform);
    const float scale = m.ScaleFactor();
    d.pixelSize = static_cast<int>(std::lround(t.fontSize * scale));
    if (d.pixelSize < 2) return;
    Place(d, m, t.rect);
    d.label = *t.text;
    d.bold = t.bold;
    // 0 stands for no wrapping, so a wrapped label gets at least 1.
    d.wrapWidth = t.wrap ? std::max(1, static_cast<int>(std::floor(t.rect.w * scale))) : 0;
    d.outline =
        t.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(t.outlineWidth * scale))) : 0;
    d.argb = Argb(t.color);
    d.outlineArgb = Argb(t.outlineColor);
    d.hAlign = static_cast<int>(t.hAlign);
    d.vAlign = static_cast<int>(t.vAlign);
    frames_.back().push_back(std::move(d));
  }

  std::unique_ptr<platform::Renderer> inner_;
  platform::Vec2 output_;
  platform::Vec2 canvas_{};
  std::vector<RecordedFrame> frames_;
};

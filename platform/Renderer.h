#pragma once

#include <cstdint>
#include <string>

#include "platform/Math.h"

namespace platform {

struct Sprite;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// One image to draw: `rect` is in the node's own units, `transform` maps them to the canvas.
struct SpriteDraw {
  const Sprite* sprite = nullptr;  // nullptr: a solid rectangle of `color`
  Affine transform;
  Rect rect;
  Color color;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
  bool fillClockwise = true;
  // In place of a sprite, a picture the renderer kept (see BeginPicture), by the renderer's own
  // handle, and a number that changes whenever its pixels do.
  const void* picture = nullptr;
  uint64_t revision = 0;
};

struct TextDraw {
  const std::string* text = nullptr;
  Affine transform;
  Rect rect;
  float fontSize = 24;
  Color color;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool bold = false;
  bool wrap = false;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
};

// Draws one frame of the canvas. The canvas is in units (720 high, origin at the centre, y up);
// the renderer maps units to pixels.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void BeginFrame(Vec2 canvasSize, Color clear) = 0;
  virtual void DrawSprite(const SpriteDraw& draw) = 0;
  virtual void DrawText(const TextDraw& draw) = 0;
  virtual void EndFrame() = 0;
  // The calls up to the matching EndPicture draw the children of the node `key` as one picture,
  // which a renderer may keep and copy in one call for as long as those calls stay the same.
  virtual void BeginPicture(const void* /*key*/) {}
  virtual void EndPicture() {}
  // Decodes an image ahead of its first draw. Called from the loading thread.
  virtual void Preload(const Sprite& /*sprite*/) {}
  // A label with no text yet, as it would be drawn (its text pointer may be null): a renderer
  // may get its font ready, so that the label's first text does not have to.
  virtual void PrepareText(const TextDraw& /*draw*/) {}
  // Width and height of a text in units at the given size; a rough guess without a font.
  virtual Vec2 MeasureText(const std::string& text, float fontSize, bool /*bold*/) {
    return {static_cast<float>(text.size()) * fontSize * 0.55f, fontSize * 1.2f};
  }
};

}  // namespace platform

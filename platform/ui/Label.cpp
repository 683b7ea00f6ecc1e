#include "platform/ui/Label.h"

#include "platform/Node.h"

namespace platform {

void Label::Draw(Renderer& renderer, const Affine& world, float groupAlpha) {
  if (text.empty()) return;
  TextDraw d;
  d.text = &text;
  d.transform = world;
  d.rect = node()->LocalRect();
  d.fontSize = fontSize;
  d.color = DrawColor(groupAlpha);
  d.hAlign = hAlign;
  d.vAlign = vAlign;
  d.bold = bold;
  d.wrap = wrap;
  d.outlineWidth = outlineWidth;
  d.outlineColor = outlineColor;
  d.outlineColor.a *= d.color.a;
  if (d.color.a <= 0.f) return;
  renderer.DrawText(d);
}

}  // namespace platform

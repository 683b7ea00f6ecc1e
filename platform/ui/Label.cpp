#include "platform/ui/Label.h"

#include "platform/Node.h"

namespace platform {

void Label::Draw(Renderer& renderer, const Affine& world, float groupAlpha) {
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
  // An amount or a name that is still empty shows soon after: its font is made ready now.
  if (text.empty())
    renderer.PrepareText(d);
  else if (d.color.a > 0.f)
    renderer.DrawText(d);
}

}  // namespace platform

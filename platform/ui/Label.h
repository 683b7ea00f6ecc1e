#pragma once

#include <string>

#include "platform/Renderer.h"
#include "platform/ui/Graphic.h"

namespace platform {

// UTF-8 text laid out in the node's rectangle.
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }
  std::string text;
  float fontSize = 24;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool bold = false;
  bool wrap = false;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};

  void Draw(Renderer& renderer, const Affine& world, float groupAlpha) override;
};

}  // namespace platform

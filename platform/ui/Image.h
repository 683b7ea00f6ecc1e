#pragma once

#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A sprite (or a solid rectangle when it has none) filling the node's rectangle.
class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Makes the node as large as the sprite's own size.
  void SetNativeSize();
  void Draw(Renderer& renderer, const Affine& world, float groupAlpha) override;
};

}  // namespace platform

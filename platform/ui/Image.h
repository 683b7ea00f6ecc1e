#pragma once

#include "platform/Fillable.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A sprite (or a solid rectangle when it has none) filling the node's rectangle.
class Image : public Graphic, public Fillable {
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
  // A solid rectangle of an opaque colour, wholly filled: art may have clear pixels.
  bool Opaque(float groupAlpha) const override {
    return !sprite && DrawColor(groupAlpha).a >= 1.f &&
           (fillMethod == FillMethod::None || fillAmount >= 1.f);
  }
  bool StaysInRect() const override { return true; }

  Node* node() const override { return Component::node(); }
  float GetFill() const override { return fillAmount; }
  void SetFill(float amount) override { fillAmount = amount; }
};

}  // namespace platform

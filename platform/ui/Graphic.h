#pragma once

#include "platform/Component.h"
#include "platform/Drawable.h"
#include "platform/Math.h"

namespace platform {

class Renderer;

// Something drawn for its node: an image or a label. Draw order is tree order.
class Graphic : public Component, public Drawable {
 public:
  Color color;
  bool enabled = true;        // a disabled graphic is not drawn and takes no taps
  bool raycastTarget = true;  // covers what lies below it from taps

  // Set by the button that owns this graphic while it is pressed or disabled.
  Color stateTint{1, 1, 1, 1};

  Node* node() const override { return Component::node(); }
  bool drawn() const override { return enabled; }
  bool takesTaps() const override { return enabled && raycastTarget; }
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

 protected:
  Color DrawColor(float groupAlpha) const {
    Color c = color * stateTint;
    c.a *= groupAlpha;
    return c;
  }
};

}  // namespace platform

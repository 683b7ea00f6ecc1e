#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Renderer;

// Something drawn for its node: an image or a label. Draw order is tree order.
class Graphic : public Component {
 public:
  Color color;
  bool enabled = true;        // a disabled graphic is not drawn and takes no taps
  bool raycastTarget = true;  // covers what lies below it from taps

  // Drawn with the node's world transform and the alpha of enclosing groups.
  virtual void Draw(Renderer& renderer, const Affine& world, float groupAlpha) = 0;

  // Set by the button that owns this graphic while it is pressed or disabled.
  Color stateTint{1, 1, 1, 1};

 protected:
  Color DrawColor(float groupAlpha) const {
    Color c = color * stateTint;
    c.a *= groupAlpha;
    return c;
  }
};

// Fades a whole subtree and can stop it from taking taps.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace platform

#pragma once

#include "platform/Math.h"

namespace platform {

class Node;
class Renderer;

// A part of a node's look that the engine draws, in tree order: an image or a label. Fades and
// colour tweens change its colour.
class Drawable {
 public:
  // The node it belongs to (a drawable is one of that node's components).
  virtual Node* node() const = 0;
  // A part that is not drawn takes no taps either.
  virtual bool drawn() const = 0;
  // Whether it covers what lies below it from taps.
  virtual bool takesTaps() const = 0;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
  // Drawn with the node's world transform and the alpha of enclosing groups.
  virtual void Draw(Renderer& renderer, const Affine& world, float groupAlpha) = 0;
  // Whether, faded by `groupAlpha`, it paints every point of its node's rectangle opaquely, so
  // that nothing drawn before it there can be seen.
  virtual bool Opaque(float /*groupAlpha*/) const { return false; }
  // Whether nothing it draws lies outside its node's rectangle (text may run past its box).
  virtual bool StaysInRect() const { return false; }

 protected:
  ~Drawable() = default;
};

}  // namespace platform

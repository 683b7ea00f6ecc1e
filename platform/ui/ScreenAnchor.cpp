/*
 * Sets the local position to a share of half the canvas plus an offset: x = -1 on a canvas 800
 * wide with offsetX 20 gives -380.
 */
#include "platform/ui/ScreenAnchor.h"

#include "platform/Engine.h"

namespace platform {

void ScreenAnchor::Apply() {
  const Vec2 canvas = engine().canvasSize();
  if (x) node()->localPosition.x = *x * canvas.x / 2 + offsetX;
  if (y) node()->localPosition.y = *y * canvas.y / 2 + offsetY;
}

}  // namespace platform

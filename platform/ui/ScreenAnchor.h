#pragma once

#include <limits>
#include <optional>

#include "platform/Component.h"

namespace platform {

// Keeps a node at an edge of the visible canvas, whatever the window's shape.
// x: -1 left edge, 0 centre, 1 right edge (unset: x untouched); the same for y.
class ScreenAnchor : public Component {
 public:
  std::optional<float> x;
  std::optional<float> y;
  float offsetX = 0;
  float offsetY = 0;

  // Placed as soon as it shows, so a part switched on during a frame is never drawn unplaced.
  void OnEnable() override { Apply(); }
  void Start() override { Apply(); }
  void Update(float) override { Apply(); }
  // It follows the canvas, which changes only between frames.
  std::optional<double> UpdateDue(double) const override {
    return std::numeric_limits<double>::infinity();
  }
  void Apply();
};

}  // namespace platform

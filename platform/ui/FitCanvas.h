#pragma once

#include <limits>
#include <optional>

#include "platform/Component.h"

namespace platform {

// Keeps a node as large as the visible canvas, whatever the window's shape.
class FitCanvas : public Component {
 public:
  void Start() override { Apply(); }
  void Update(float) override { Apply(); }
  // It follows the canvas, which changes only between frames.
  std::optional<double> UpdateDue(double) const override {
    return std::numeric_limits<double>::infinity();
  }
  void Apply();
};

}  // namespace platform

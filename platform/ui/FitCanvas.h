#pragma once

#include "platform/Component.h"

namespace platform {

// Keeps a node as large as the visible canvas, whatever the window's shape.
class FitCanvas : public Component {
 public:
  void Start() override { Apply(); }
  void Update(float) override { Apply(); }
  void Apply();
};

}  // namespace platform

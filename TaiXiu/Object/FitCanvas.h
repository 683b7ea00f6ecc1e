#pragma once

#include "platform/Component.h"

namespace TaiXiu::Game {

// Keeps a node as large as the visible canvas, whatever the window's shape.
class FitCanvas : public platform::Component {
 public:
  void Start() override { Apply(); }
  void Update(float) override { Apply(); }
  void Apply();
};

}  // namespace TaiXiu::Game

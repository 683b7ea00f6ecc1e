#pragma once

#include "platform/Renderer.h"

namespace platform {

// Draws nothing, but counts what it was asked to draw, for tests and the simulator.
class NullRenderer : public Renderer {
 public:
  void BeginFrame(Vec2, Color) override { sprites = texts = 0; }
  void DrawSprite(const SpriteDraw&) override { ++sprites; }
  void DrawText(const TextDraw&) override { ++texts; }
  void EndFrame() override { ++frames; }

  int sprites = 0;
  int texts = 0;
  int frames = 0;
};

}  // namespace platform

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Node.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

struct WindowCase {
  int width;
  int height;
};

class CanvasScalingTest : public ::testing::TestWithParam<WindowCase> {};

// Marks at the four corners of the 1152x720 play area and at its centre land where the window's
// scale puts them, whatever the window's shape, and the whole play area stays on screen.
TEST_P(CanvasScalingTest, PlayAreaCornersLandWhereTheScaleSays) {
  const WindowCase w = GetParam();
  SoftwareWorld world(w.width, w.height);
  ASSERT_TRUE(world.target().ok());
  world.engine().clearColor = {0, 0, 0, 1};
  const float hw = Engine::kDesignWidth / 2, hh = Engine::kDesignHeight / 2;
  struct Mark {
    Vec2 at;
    Color color;
  };
  const Mark marks[] = {{{-hw + 10, hh - 10}, {1, 0, 0, 1}},
                        {{hw - 10, hh - 10}, {0, 1, 0, 1}},
                        {{-hw + 10, -hh + 10}, {0, 0, 1, 1}},
                        {{hw - 10, -hh + 10}, {1, 1, 0, 1}},
                        {{0, 0}, {1, 1, 1, 1}}};
  world.Build([&](Node* root) {
    for (const Mark& m : marks) {
      Node* n = root->AddChild("Mark");
      n->localPosition = m.at;
      n->size = {20, 20};
      n->AddComponent<Image>()->color = m.color;
    }
  });
  world.Draw();

  // The scale that fits the play area: the smaller of the two ratios.
  const float scale = std::min(w.width / Engine::kDesignWidth, w.height / Engine::kDesignHeight);
  EXPECT_NEAR(world.renderer().pixelsPerUnit(), scale, 1e-4f);
  for (const Mark& m : marks) {
    const float px = w.width / 2.f + m.at.x * scale, py = w.height / 2.f - m.at.y * scale;
    const Color c = world.target().PixelAt(static_cast<int>(px), static_cast<int>(py));
    EXPECT_NEAR(c.r, m.color.r, 0.02f) << m.at.x << "," << m.at.y;
    EXPECT_NEAR(c.g, m.color.g, 0.02f) << m.at.x << "," << m.at.y;
    EXPECT_NEAR(c.b, m.color.b, 0.02f) << m.at.x << "," << m.at.y;
    // Input and drawing agree: a pixel goes back to the canvas point drawn there.
    const Vec2 back = world.engine().PixelToCanvas(world.renderer().CanvasToPixel(m.at));
    EXPECT_NEAR(back.x, m.at.x, 1e-2f);
    EXPECT_NEAR(back.y, m.at.y, 1e-2f);
  }
  // The play area's corners are inside the picture, touching it on the fitting side.
  const Vec2 topLeft = world.renderer().CanvasToPixel({-hw, hh});
  const Vec2 bottomRight = world.renderer().CanvasToPixel({hw, -hh});
  EXPECT_GE(topLeft.x, -0.01f);
  EXPECT_GE(topLeft.y, -0.01f);
  EXPECT_LE(bottomRight.x, w.width + 0.01f);
  EXPECT_LE(bottomRight.y, w.height + 0.01f);
  EXPECT_TRUE(std::fabs(topLeft.x) < 0.5f || std::fabs(topLeft.y) < 0.5f);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, CanvasScalingTest,
                         ::testing::Values(WindowCase{1280, 720}, WindowCase{800, 1280},
                                           WindowCase{2400, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace

/*
 * Checks two promises of the screen building helpers: a bar grows from the left end of its track,
 * and a cover over a button either lets a tap through or takes it, depending on how it was made.
 * Both tests build a small scene in a TestWorld and judge the result from outside, by canvas
 * positions or by taps delivered.
 */
#include <string>

#include <gtest/gtest.h>

#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace {

using namespace Scenes::Kit;
using platform::Node;
using platform::Vec2;

// The left and right edges of a node's rectangle on the canvas.
std::pair<float, float> Edges(const Node* node) {
  // The rectangle is in the node's own space; passing its corners through the world matrix is what
  // makes a change of localScale visible in the result.
  const platform::Rect r = node->LocalRect();
  return {node->WorldMatrix().Apply({r.x, r.y}).x, node->WorldMatrix().Apply({r.x + r.w, r.y}).x};
}

TEST(ScreenKit, ABarFillsItsTrackFromTheLeftEnd) {
  TestWorld world;
  Node* fill = nullptr;
  world.Build([&](Node* root) { fill = MakeBar(root, "Bar", {100, 50}, {200, 20}, {1, 0, 0, 1}); });
  Node* track = world.Find("BarBg");
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(world.Find("Bar"), fill);
  const auto [left, right] = Edges(track);
  for (const float amount : {0.25f, 0.5f, 1.f}) {
    SCOPED_TRACE(amount);
    // With track edges 200 apart, 0.25 must put the right edge 50 past the left one. Scaling about
    // the centre would instead move the left edge in by 75.
    fill->localScale.x = amount;
    const auto [fillLeft, fillRight] = Edges(fill);
    EXPECT_NEAR(fillLeft, left, 1e-3);
    EXPECT_NEAR(fillRight, left + amount * (right - left), 1e-3);
  }
}

// What lies over a button decides whether a tap on it reaches the button.
TEST(ScreenKit, ImagesLetTapsThroughAndFacesAndTheLoadOverlayTakeThem) {
  enum class Over { Image, Face, Stage, LoadOverlay };
  const struct {
    Over over;
    bool reaches;
  } cases[] = {
      {Over::Image, true}, {Over::Stage, true}, {Over::Face, false}, {Over::LoadOverlay, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.over));
    TestWorld world;
    int taps = 0;
    Node* overlay = nullptr;
    Node* progress = nullptr;
    world.Build([&](Node* root) {
      // The button is added first, so the cover made afterwards under the same root lies on top of
      // it.
      platform::Image* face = MakeFace(root, "Button", nullptr, {0, 0}, {200, 100});
      AddButton(face->node(), face)->AddListener([&] { ++taps; });
      switch (c.over) {
        case Over::Image:
          MakeImage(root, "Cover", nullptr, {0, 0}, {400, 300});
          break;
        case Over::Face:
          MakeFace(root, "Cover", nullptr, {0, 0}, {400, 300});
          break;
        case Over::Stage:
          MakeStage(root, "Cover", nullptr);
          break;
        case Over::LoadOverlay:
          overlay = MakeLoadOverlay(root, 0.5f, progress);
          break;
      }
    });
    if (overlay) {
      EXPECT_FALSE(overlay->activeSelf()) << "the overlay waits to be shown";
      EXPECT_EQ(progress, world.Find("PopupLoadScene/Progress"));
      // While inactive, the overlay must not block the button. This tap raises the count, so it is
      // reset below before the real check.
      EXPECT_TRUE(world.Tap("Button"));
      overlay->SetActive(true);
      taps = 0;
    }
    // The tap's return value and the listener's count must agree.
    EXPECT_EQ(world.Tap("Button"), c.reaches);
    EXPECT_EQ(taps, c.reaches ? 1 : 0);
  }
}

}  // namespace

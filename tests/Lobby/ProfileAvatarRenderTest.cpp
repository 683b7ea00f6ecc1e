/*
 * Draws the lobby with the software renderer, opens the profile popup by a tap, picks an avatar
 * with a second tap, then judges the result from node positions and drawn pixels. The profile
 * values are stored before LoginResult::Load(0), and the scene is loaded after both. Every later
 * check reads the state left by the second tap, so the steps depend on their order.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "GameCore/Model/LaunchOptions.h"
#include "Lobby/LobbyScene.h"
#include "Popups/PopupPersional.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Button.h"

namespace {

using platform::Color;
using platform::Vec2;

// Spread between the strongest and weakest channel, not divided by brightness: any grey gives 0,
// and {0.9, 0.7, 0.2} gives 0.7.
float Saturation(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

struct Shape {
  int width, height;
  const char* lang;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Shape's namespace; a
// failure then reads "1280x720 vi" instead of raw bytes.
void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.width << "x" << s.height << " " << s.lang;
}

class ProfileAvatarRenderTest : public ::testing::TestWithParam<Shape> {};

// The six avatars sit inside the profile's frame, clear of its button; the chosen one is ringed in
// gold and is the one the big picture and the lobby's panel show.
TEST_P(ProfileAvatarRenderTest, TheChosenAvatarIsRingedAndShownInThePictureAndThePanel) {
  const Shape shape = GetParam();
  SoftwareWorld world(shape.width, shape.height);
  ASSERT_TRUE(world.target().ok());
  Core::Model::LaunchOptions::lang() = shape.lang;
  Scenes::RegisterAll(world.engine().scenes());
  platform::Prefs::SetString("gold0", "5000");
  platform::Prefs::SetString("username0", "Tester42");
  platform::Prefs::SetString("avatar0", "GUI_6");
  Protocol::LoginResult::Load(0);
  world.Load("LobbyScene");
  world.Frames(2);
  const auto tap = [&world](platform::Node* node) {
    // The centre is taken from the rectangle's corner, so it holds even when the node's origin is
    // not its middle.
    const platform::Rect r = node->LocalRect();
    world.engine().PushTap(node->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2}));
    world.Frames(40);
    world.Settle();
  };
  tap(world.Find("Lobby/PlayerInfo/BtnAvatar"));
  const std::string base = "PopupPersionalHolder/PopupPersional";
  platform::Node* frame = world.Find(base);
  auto* profile = frame->GetComponent<Brivane::Popups::PopupPersional>();
  // Fatal on a mismatch, because index 4 is read next.
  ASSERT_EQ(profile->listAvatarChoice.size(), 6u);
  platform::Node* chosen = profile->listAvatarChoice[4]->node();
  tap(chosen);
  world.Save("profile_avatars_" + std::to_string(shape.width) + "_" + shape.lang + ".png");

  const Vec2 frameMin = frame->WorldMatrix().Apply({-frame->size.x / 2, -frame->size.y / 2});
  const Vec2 frameMax = frame->WorldMatrix().Apply({frame->size.x / 2, frame->size.y / 2});
  platform::Node* edit = profile->btnEditName->node();
  const float editLeft = edit->WorldMatrix().Apply({-edit->size.x / 2, 0}).x;
  for (platform::Button* choice : profile->listAvatarChoice) {
    SCOPED_TRACE(choice->node()->name());
    platform::Node* node = choice->node();
    const Vec2 low = node->WorldMatrix().Apply({-node->size.x / 2, -node->size.y / 2});
    const Vec2 high = node->WorldMatrix().Apply({node->size.x / 2, node->size.y / 2});
    EXPECT_GT(low.x, frameMin.x);
    EXPECT_GT(low.y, frameMin.y);
    EXPECT_LT(high.y, frameMax.y);
    // The rename button, not the frame's right edge, is the limit on this side.
    EXPECT_LT(high.x, editLeft) << "clear of the rename button";
    // Just outside the face: the gold ring on the chosen one, the dark frame elsewhere.
    const Color rim = world.PixelAt(node->WorldMatrix().Apply({0, node->size.y / 2 + 2}));
    // The equality works both ways: the chosen rim must pass both thresholds, and every other rim
    // must fail at least one.
    EXPECT_EQ(Saturation(rim) > 0.3f && rim.r > 0.6f, node == chosen);
  }
  // The big picture is drawn like the chosen face, more than like any other: compared at a few
  // points placed alike on each.
  const auto unlike = [&world, &profile](platform::Node* face) {
    float sum = 0;
    // Offsets are fractions of each node's own size, so pictures of different sizes are sampled at
    // matching spots: 0.3 is 30 units on a width of 100 and 60 on 200.
    for (const Vec2 at : {Vec2{0, 0}, Vec2{0, 0.3f}, Vec2{0, -0.3f}, Vec2{0.3f, 0}, Vec2{-0.3f, 0}})
      sum += ColorDistance(
          world.PixelAt(face->WorldMatrix().Apply({at.x * face->size.x, at.y * face->size.y})),
          world.PixelAt(profile->avatar->WorldMatrix().Apply(
              {at.x * profile->avatar->size.x, at.y * profile->avatar->size.y})));
    return sum;
  };
  for (platform::Button* choice : profile->listAvatarChoice)
    if (choice->node() != chosen) {
      // A relative test needs no fixed colour tolerance for the difference in scale.
      EXPECT_LT(unlike(chosen), unlike(choice->node())) << choice->node()->name();
    }
  EXPECT_EQ(Protocol::LoginResult::pathAvatar(), chosen->name());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ProfileAvatarRenderTest,
                         ::testing::Values(Shape{1280, 720, "vi"}, Shape{1280, 720, "en"},
                                           Shape{800, 480, "vi"}, Shape{800, 480, "en"}));

}  // namespace

#include <string>

#include <gtest/gtest.h>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Util/WallClock.h"
#include "Lobby/LobbyScene.h"
#include "Lobby/LobbyWorld.h"
#include "LuckyWheel/RimLights.h"
#include "Popups/PopupGift.h"
#include "Popups/PopupLuckyWheel.h"
#include "Popups/PopupNotifi.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace lobby_test {
namespace {

using platform::Color;
using platform::Vec2;
using SourthCard::Lobby::LobbyScene;
using SourthCard::Popups::PopupGift;
using SourthCard::Popups::PopupLuckyWheel;

// The gap between the strongest and weakest channel: 0 for any grey, and 0.7 for a colour of 0.9,
// 0.7, 0.2.
float Saturation(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// The lobby's reward popups drawn by the software renderer, in each language.
class LobbyRewardsRenderTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    Core::Model::LaunchOptions::lang() = GetParam();
    ASSERT_TRUE(world.target().ok());
    Scenes::RegisterAll(world.engine().scenes());
    // Set before the lobby loads, so the gift's waiting time is counted from a known moment.
    Core::Util::WallClock::Set(Utc(2026, 5, 20, 10, 0, 0));
    platform::Prefs::SetString("gold0", "5000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_9");
    Protocol::LoginResult::Load(0);
    world.Load("LobbyScene");
    world.Frames(2);
    lobby = world.Find("LobbyScene")->GetComponent<LobbyScene>();
  }
  // Forty frames and a settle follow the tap, so a popup it opens has come to rest before pixels
  // are read.
  void TapNode(platform::Node* node) {
    const platform::Rect r = node->LocalRect();
    world.engine().PushTap(node->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2}));
    world.Frames(40);
    world.Settle();
  }
  // Reads the pixel at a point given in the node's own coordinates; without a point it reads the
  // node's origin.
  Color At(platform::Node* node, Vec2 local = {}) {
    return world.PixelAt(node->WorldMatrix().Apply(local));
  }
  // The language goes into the file name, as in gift_ready_en.png, so the runs do not overwrite
  // each other's pictures.
  std::string Name(const std::string& what) { return what + "_" + GetParam() + ".png"; }

  SoftwareWorld world;
  LobbyScene* lobby = nullptr;
};

TEST_P(LobbyRewardsRenderTest, TheGiftShowsItsBoxAndTheClaimButtonLightsUpOnceGoldWaits) {
  world.Settle();
  world.Save(Name("lobby_rewards"));
  TapNode(lobby->btnGift);
  auto* gift = lobby->popupGift->GetComponent<PopupGift>();
  world.Save(Name("gift_empty"));
  const Color idle = At(gift->btnGet->node(), {-60, -8});
  EXPECT_LT(Saturation(idle), 0.2f);
  // The box is red under its gold ribbon.
  const Color box = world.PixelOf("PopupGiftHolder/PopupGift/Box", {-40, -30});
  EXPECT_GT(box.r, box.b + 0.3f);

  TapNode(gift->btnQuit->node());
  // A minute passes with the popup closed: reopened, its button is lit at once.
  world.Frames(61 * 60);
  TapNode(lobby->btnGift);
  world.Save(Name("gift_ready"));
  const Color ready = At(gift->btnGet->node(), {-60, -8});
  EXPECT_GT(Saturation(ready), 0.3f);
  EXPECT_GT(ready.r, ready.b + 0.3f);
}

TEST_P(LobbyRewardsRenderTest, TheWheelShowsColouredSegmentsNeedlesAndLightsThatChaseWhileItTurns) {
  TapNode(lobby->btnLuckyWheel);
  auto* wheel = lobby->popupLuckyWheel->GetComponent<PopupLuckyWheel>();
  world.Save(Name("wheel_idle"));
  // Every segment is painted in a strong colour, whatever its number.
  for (platform::Node* disc : {wheel->luckyWheel1, wheel->luckyWheel2})
    for (const auto& segment : disc->children())
      EXPECT_GT(Saturation(At(segment.get(), {-24, -18})), 0.3f) << segment->name();
  // The needles are drawn over the wheels: the outer one's gold blade just inside the rim.
  const Color needle =
      world.PixelOf("PopupLuckyWheelHolder/PopupLuckyWheel/Wheel/Kimquay1/Arm/Needle", {40, 0});
  EXPECT_GT(needle.r, 0.7f);

  TapNode(wheel->btnLucky->node());
  world.Save(Name("wheel_spinning"));
  LuckyWheel::Game::RimLights* lights = wheel->lights;
  size_t litBulb = 0, darkBulb = 0;
  for (size_t i = 0; i < lights->bulbs.size(); ++i) (lights->IsLit(i) ? litBulb : darkBulb) = i;
  EXPECT_GT(Luma(At(lights->bulbs[litBulb]->node())),
            Luma(At(lights->bulbs[darkBulb]->node())) + 0.2f);

  // At the stop the needles rest upright, the outer one's blade straight above the wheels' centre.
  world.Frames(static_cast<int>(PopupLuckyWheel::kSpinSeconds * 60) + 30);
  ASSERT_FALSE(wheel->isSpin());
  // For a moment the wheels show where they stopped: the two numbers paid are lit, in plain view.
  world.Save(Name("wheel_stop_shown"));
  ASSERT_TRUE(wheel->showingStop());
  EXPECT_FALSE(lobby->popupNotifi->activeInHierarchy());
  ASSERT_EQ(wheel->litSegments().size(), 2u);
  for (platform::Node* segment : wheel->litSegments()) {
    const Color lit = At(segment, {0, segment->size.y / 2 - 4});
    EXPECT_GT(lit.r + lit.g, 1.6f) << segment->name();
    EXPECT_GT(lit.r, lit.b + 0.3f) << segment->name();
  }
  world.Frames(static_cast<int>(PopupLuckyWheel::kStopShowSeconds * 60) + 10);
  TapNode(lobby->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>()->btnSure->node());
  world.Save(Name("wheel_stopped"));
  EXPECT_FLOAT_EQ(wheel->kimquay1->localRotation, PopupLuckyWheel::kNeedleRest);
  EXPECT_FLOAT_EQ(wheel->kimquay2->localRotation, PopupLuckyWheel::kNeedleRest);
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyRewardsRenderTest, ::testing::Values("en", "vi"));

}  // namespace
}  // namespace lobby_test

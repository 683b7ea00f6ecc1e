#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "GameCore/Model/LaunchOptions.h"
#include "Lobby/LobbyScene.h"
#include "Popups/HouseAdvert.h"
#include "Popups/PopupNotifi.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

using Brivane::Popups::HouseAdvert;
using platform::Color;
using platform::Node;
using platform::Vec2;

Vec2 Centre(Node* node) {
  const platform::Rect r = node->LocalRect();
  return node->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2});
}

// Free gold as the player sees it, drawn by the software renderer in each language: the lobby,
// the house advert over it with its countdown, then the reward's notice and the new gold.
class FreeGoldRenderTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.target().ok());
    Core::Model::LaunchOptions::lang() = GetParam();
    Scenes::RegisterAll(world.engine().scenes());
    platform::Prefs::SetString("gold0", "5000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_7");
    Protocol::LoginResult::Load(0);
    world.Load("LobbyScene");
    world.Frames(3);
    lobby = world.Find("LobbyScene")->GetComponent<SourthCard::Lobby::LobbyScene>();
  }
  void TapAt(Vec2 point) {
    world.engine().PushTap(point);
    world.Frames(4);
  }
  std::string Name(const std::string& what) const {
    return "free_gold_" + what + "_" + GetParam() + ".png";
  }

  SoftwareWorld world;
  SourthCard::Lobby::LobbyScene* lobby = nullptr;
};

TEST_P(FreeGoldRenderTest, TheAdvertCoversTheLobbyCountsDownAndThe2000AreShown) {
  const Vec2 button = Centre(lobby->btnMission);
  // The gold video icon in the button's well.
  const Vec2 icon =
      lobby->btnMission->WorldMatrix().Apply({-lobby->btnMission->size.x / 2 + 40, 3});
  world.Settle();
  const Color before = world.PixelAt(icon);
  const Color middleBefore = world.PixelAt({0, 0});

  TapAt(button);
  world.Settle();
  world.Save(Name("advert"));
  HouseAdvert* advert = HouseAdvert::Current();
  ASSERT_NE(advert, nullptr);
  ASSERT_TRUE(advert->IsShowing());
  // The advert's dark sheet lies over the whole lobby, its button included.
  EXPECT_LT(ColorDistance(world.PixelAt(icon), Color::Hex(0x0b1426)), 0.1f);
  EXPECT_GT(ColorDistance(before, Color::Hex(0x0b1426)), 0.3f);
  EXPECT_EQ(advert->txtCountdown->text, std::to_string(static_cast<int>(advert->countdownSeconds)));

  world.Frames(static_cast<int>(advert->countdownSeconds * 60) + 5);
  world.Settle();
  world.Save(Name("advert_end"));
  ASSERT_TRUE(advert->btnClose->node()->activeInHierarchy());
  TapAt(Centre(advert->btnClose->node()));
  world.Frames(40);
  world.Settle();
  world.Save(Name("reward"));
  EXPECT_FALSE(advert->IsShowing());
  auto* notice = lobby->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
  ASSERT_TRUE(lobby->popupNotifi->activeInHierarchy());
  EXPECT_EQ(notice->txtContent->text, Brivane::Core::FreeCoin::FreeCoinReward::RewardText());
  EXPECT_EQ(lobby->txtGold->text, "7K");
  // The notice is drawn over the middle of the lobby.
  EXPECT_GT(ColorDistance(world.PixelAt({0, 0}), middleBefore), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Languages, FreeGoldRenderTest, ::testing::Values("en", "vi"));

}  // namespace

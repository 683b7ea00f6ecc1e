/*
 * Plays the lobby's reward features without drawing pictures: free gold, the timed gift and the
 * lucky wheel. The fixture starts every lobby from the same clock time, and the tests then move
 * time forward by hand and read badges, notices and the profile's gold. Popups have to be closed
 * again on the way, since a claim or a spin ends in a notice that must be confirmed. The longest
 * test joins the parts: waiting fills the gift, the claim and the wheel pay into the profile, and
 * the gold then opens a table.
 */
#include <string>

#include "BrivaneCore/Config/GameConfig.h"
#include "Lobby/LobbyWorld.h"
#include "LuckyWheel/KimManager.h"
#include "Popups/PopupGift.h"
#include "Popups/PopupLuckyWheel.h"
#include "Popups/PopupNotifi.h"
#include "platform/ads/DesktopAds.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using Brivane::Config::GameConfig;
using Core::Model::Helper;
using Protocol::LoginResult;
using SourthCard::Popups::PopupGift;
using SourthCard::Popups::PopupLuckyWheel;
using SourthCard::Popups::PopupNotifi;

// The button's first child must carry a Label, as the result is used without a null check.
std::string Caption(platform::Node* button) {
  return button->GetChild(0)->GetComponent<platform::Label>()->text;
}

class LobbyRewardsTest : public LobbyTest {
 protected:
  // The clock is set before the lobby starts, so the time waited counts from a known moment.
  // Calling it again in one test puts the clock back to that same moment.
  void EnterLobby(int64_t gold) {
    SetClock(Utc(2026, 5, 20, 10, 0, 0), 7 * 3600);
    StartLobby(gold);
  }
  PopupNotifi* Notice() { return Lobby()->popupNotifi->GetComponent<PopupNotifi>(); }
  PopupGift* Gift() { return Lobby()->popupGift->GetComponent<PopupGift>(); }
  PopupLuckyWheel* Wheel() { return Lobby()->popupLuckyWheel->GetComponent<PopupLuckyWheel>(); }
  // A failed ASSERT here leaves only this helper; the calling test goes on with its next line.
  void TapAndSettle(platform::Node* node) {
    ASSERT_TRUE(Tap(node)) << node->Path();
    Settle();
  }
};

TEST_F(LobbyRewardsTest, TheRewardButtonsReadTheirTextsInBothLanguages) {
  for (const char* lang : {"en", "vi"}) {
    SCOPED_TRACE(lang);
    Core::Model::LaunchOptions::lang() = lang;
    Core::Model::Helper::ResetForTests();
    EnterLobby(5000);
    EXPECT_EQ(Caption(Lobby()->btnMission), "+2000 " + Helper::GetText("coin"));
    EXPECT_EQ(Caption(Lobby()->btnLuckyWheel), Helper::GetText("lucky_wheel"));
    EXPECT_EQ(Caption(Lobby()->btnGift), Helper::GetText("gift"));
  }
  // The loop leaves the language at "vi". Above, both sides use GetText, so a missing text could
  // match itself; this literal rules that out.
  EXPECT_EQ(Caption(Lobby()->btnMission), "+2000 vàng");
}

TEST_F(LobbyRewardsTest, TheFreeGoldButtonAnswersThatNoVideoIsReady) {
  // Set before the lobby starts, so that no video is on offer when the button is tapped.
  platform::ads::DesktopAds::Current().config() = platform::ads::DesktopAdsConfig::NoneReady();
  EnterLobby(5000);
  // Taken before the tap, so that a rise shows the tap itself made a sound.
  const int plays = world.audio().playCount();
  TapAndSettle(Lobby()->btnMission);
  EXPECT_GT(world.audio().playCount(), plays);
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtTitler->text, Helper::GetText("notifi"));
  EXPECT_EQ(Notice()->txtContent->text, Helper::GetText("video_not_ready"));
  EXPECT_TRUE(Notice()->btnSure->node()->activeSelf());
  EXPECT_TRUE(Notice()->closesParent());
  EXPECT_EQ(LoginResult::gold(), 5000);
  TapAndSettle(Notice()->btnSure->node());
  EXPECT_FALSE(Shown(Lobby()->popupNotifi));
}

TEST_F(LobbyRewardsTest, BadgesShowASpinLeftAndTenGoldWaitingAndGoWhenTaken) {
  EnterLobby(5000);
  // One second is enough for the badges to be updated: the spin is there from the start, the gift
  // is not. With 59 seconds more a full minute has passed, and one further second lets the gift's
  // badge follow.
  world.Advance(1);
  EXPECT_TRUE(Lobby()->badgeLuckyWheel->activeSelf());
  EXPECT_FALSE(Lobby()->badgeGift->activeSelf());
  world.Advance(59);
  world.Advance(1);
  EXPECT_TRUE(Lobby()->badgeGift->activeSelf());

  TapAndSettle(Lobby()->btnGift);
  TapAndSettle(Gift()->btnGet->node());
  TapAndSettle(Notice()->btnSure->node());
  TapAndSettle(Gift()->btnQuit->node());
  world.Advance(1);
  EXPECT_FALSE(Lobby()->badgeGift->activeSelf());

  TapAndSettle(Lobby()->btnLuckyWheel);
  // Tapped without settling: the badge has to go within a second of the spin's start, not after
  // the wheel has stopped.
  ASSERT_TRUE(Tap(Wheel()->btnLucky->node()));
  world.Advance(1);
  EXPECT_FALSE(Lobby()->badgeLuckyWheel->activeSelf());
}

TEST_F(LobbyRewardsTest, TheRowFitsUnderTheTablesOnEveryWindowShapeAndEachButtonTakesItsTap) {
  for (platform::Vec2 window : {platform::Vec2{1280, 720}, platform::Vec2{960, 720},
                                platform::Vec2{1600, 720}, platform::Vec2{2400, 1080}}) {
    SCOPED_TRACE(window.x);
    // The viewport comes before the lobby, so that the scene is laid out for this window from its
    // first frame.
    world.engine().SetViewport(window);
    EnterLobby(5000);
    world.Frame();
    const float bottom = -world.engine().canvasSize().y / 2;
    const float halfWidth = world.engine().canvasSize().x / 2;
    // Maps two opposite corners and sorts them, so width and height stay positive even if a scale
    // flips the node. As y grows upwards, r.y is the lower edge.
    auto worldRect = [](platform::Node* node) {
      const platform::Rect r = node->LocalRect();
      const platform::Vec2 a = node->WorldMatrix().Apply({r.x, r.y});
      const platform::Vec2 b = node->WorldMatrix().Apply({r.x + r.w, r.y + r.h});
      return platform::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                            std::abs(b.y - a.y)};
    };
    // Starts above every tile, so the first one replaces it; the loop ends with the lowest edge of
    // all tiles.
    float tilesBottom = 1e9f;
    for (platform::Node* tile : Manager()->listLobbyTable)
      tilesBottom = std::min(tilesBottom, worldRect(tile).y);
    for (platform::Node* button : {Lobby()->btnMission, Lobby()->btnLuckyWheel, Lobby()->btnGift}) {
      // The button must lie between the bottom of the screen and the lowest tile, and within both
      // sides.
      const platform::Rect r = worldRect(button);
      EXPECT_GE(r.y, bottom) << button->name();
      EXPECT_LE(r.y + r.h, tilesBottom) << button->name();
      EXPECT_GE(r.x, -halfWidth);
      EXPECT_LE(r.x + r.w, halfWidth);
    }
    TapAndSettle(Lobby()->btnGift);
    EXPECT_TRUE(Shown(Lobby()->popupGift));
    TapAndSettle(Gift()->btnQuit->node());
    TapAndSettle(Lobby()->btnLuckyWheel);
    EXPECT_TRUE(Shown(Lobby()->popupLuckyWheel));
    TapAndSettle(Wheel()->btnQuit->node());
    EXPECT_FALSE(Shown(Lobby()->popupLuckyWheel));
  }
}

TEST_F(LobbyRewardsTest, TheBackKeyClosesTheWheelButLeavesTheGiftToTheExitPopup) {
  EnterLobby(5000);
  TapAndSettle(Lobby()->btnLuckyWheel);
  Back();
  Settle();
  EXPECT_FALSE(Shown(Lobby()->popupLuckyWheel));
  // Here the back key leaves the popup open and brings up the exit popup, so both are shown
  // together.
  TapAndSettle(Lobby()->btnGift);
  Back();
  Settle();
  EXPECT_TRUE(Shown(Lobby()->popupGift));
  EXPECT_TRUE(Shown(Lobby()->popupExit));
}

// A player with no gold left waits in the lobby, claims the gift, spins the wheel and plays.
TEST_F(LobbyRewardsTest, FromNoGoldAPlayerWaitsClaimsTheGiftSpinsTheWheelAndEntersTheFirstTier) {
  EnterLobby(0);
  // The lobby says at once that no table is open to them, and how to get gold back.
  Settle();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  // This notice came up without a tap and is closed first, so that the next one seen belongs to
  // the tile.
  TapAndSettle(Notice()->btnSure->node());
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  Settle();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  // rfind with position 0 can match only at the start, so this checks a prefix and leaves the rest
  // of the text free.
  EXPECT_EQ(Notice()->txtContent->text.rfind("This table needs 200 gold to join; you have 0.", 0),
            0u);
  TapAndSettle(Notice()->btnSure->node());

  // Twenty minutes in the lobby earn the first tier's entry gold.
  world.Advance(20 * 60);
  // Gold waits at 10 a minute: 20 minutes make 200. The extra second only lets the badge catch up
  // and adds no gold.
  world.Advance(1);
  EXPECT_TRUE(Lobby()->badgeGift->activeSelf());
  TapAndSettle(Lobby()->btnGift);
  EXPECT_EQ(Gift()->gold, 200);
  TapAndSettle(Gift()->btnGet->node());
  EXPECT_EQ(LoginResult::gold(), 200);
  TapAndSettle(Notice()->btnSure->node());
  TapAndSettle(Gift()->btnQuit->node());

  TapAndSettle(Lobby()->btnLuckyWheel);
  ASSERT_TRUE(Tap(Wheel()->btnLucky->node()));
  // Runs until the wheel has stopped and has finished showing its numbers, after which the notice
  // can be confirmed. The limit of 1200 frames ends the loop if the wheel never stops.
  for (int i = 0; i < 1200 && (Wheel()->isSpin() || Wheel()->showingStop()); ++i) world.Frame();
  ASSERT_FALSE(Wheel()->isSpin());
  // The prize is the product of the two numbers under the needles, read only after the stop.
  // Numbers 5 and 20, for instance, would pay 100 and leave 200 + 100 = 300 gold.
  const int64_t prize = static_cast<int64_t>(
      PopupLuckyWheel::SegmentNumber(
          Wheel()->kimquay1->GetComponent<LuckyWheel::Game::KimManager>()->colliderObjectName,
          PopupLuckyWheel::kPrefixKim1) *
      PopupLuckyWheel::SegmentNumber(
          Wheel()->kimquay2->GetComponent<LuckyWheel::Game::KimManager>()->colliderObjectName,
          PopupLuckyWheel::kPrefixKim2));
  EXPECT_EQ(LoginResult::gold(), 200 + prize);
  // The prize is already in the store while the lobby is still open, not only in the profile.
  EXPECT_EQ(platform::Prefs::GetString("gold0"), std::to_string(200 + prize));
  TapAndSettle(Notice()->btnSure->node());
  TapAndSettle(Wheel()->btnQuit->node());

  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  EXPECT_TRUE(Shown(Lobby()->popupLoadScene));
  EXPECT_TRUE(RunUntilScene(GameConfig::GameScene, 5));
}

}  // namespace
}  // namespace lobby_test

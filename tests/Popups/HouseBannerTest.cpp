#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/PublisherCatalogue.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/HouseBanner.h"
#include "Popups/PopupNotifi.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "platform/ads/DesktopAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using Brivane::Popups::HouseBanner;
using Core::Model::Helper;
using Core::Model::PublisherCatalogue;

// Transforms two opposite corners, then sorts them so that width and height stay positive even
// under a negative scale. Two corners are enough only for a node that is not rotated. A 100 by 40
// rectangle centred on a node at (100, 0) with scale 0.5 gives {75, -10, 50, 20}.
platform::Rect WorldRect(platform::Node* node) {
  const platform::Rect r = node->LocalRect();
  const platform::Vec2 a = node->WorldMatrix().Apply({r.x, r.y});
  const platform::Vec2 b = node->WorldMatrix().Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 are apart.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class HouseBannerTest : public LobbyTest {
 protected:
  void Open(const std::string& scene) {
    // The screens' own banner requests find no ad, so that the strip loads when the test says.
    platform::ads::DesktopAds::Current().config().banner.loads = false;
    StartLobby(50000);
    if (scene != "LobbyScene") {
      world.Load(scene);
      world.Frame();
    }
    banner = HouseBanner::Current();
    ASSERT_NE(banner, nullptr);
  }
  bool StripShown() { return banner->strip->activeInHierarchy(); }
  // Whether the keyboard's focus comes to the strip on its way round the screen.
  bool TabReachesStrip() {
    for (int press = 0; press < 60; ++press) {
      world.Key(platform::Key::Tab);
      if (world.engine().keyboardFocus() == banner->btnStrip) return true;
    }
    return false;
  }

  HouseBanner* banner = nullptr;
};

TEST_F(HouseBannerTest, ShowsOnlyOnceLoadedAndTakesTheNextGameEveryFewSecondsUntilTakenDown) {
  for (const char* scene : {"LobbyScene", "DiskShakeScene"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    world.Advance(3);
    EXPECT_FALSE(StripShown());
    banner->Load();
    world.Frame();
    ASSERT_TRUE(StripShown());
    size_t game = banner->ShownGame();
    EXPECT_EQ(banner->txtName->text, PublisherCatalogue::At(game).name);
    // The strip is too small to read a tagline: a tap tells it instead.
    EXPECT_EQ(banner->strip->Find("TxtPitch"), nullptr);
    // A second request leaves the banner as it is.
    banner->Load();
    EXPECT_EQ(banner->ShownGame(), game);
    world.Advance(HouseBanner::kRotateSeconds - 0.5);
    EXPECT_EQ(banner->ShownGame(), game);
    for (int turn = 0; turn < 3; ++turn) {
      world.Advance(turn == 0 ? 1 : HouseBanner::kRotateSeconds);
      EXPECT_EQ(banner->ShownGame(), (game + 1) % PublisherCatalogue::kGames);
      game = banner->ShownGame();
      EXPECT_EQ(banner->txtName->text, PublisherCatalogue::At(game).name);
    }
    banner->Destroy();
    world.Advance(3 * HouseBanner::kRotateSeconds);
    EXPECT_FALSE(StripShown());
    EXPECT_EQ(banner->ShownGame(), game);
    banner->Load();
    world.Frame();
    EXPECT_TRUE(StripShown());
    EXPECT_EQ(banner->ShownGame(), (game + 1) % PublisherCatalogue::kGames);
  }
}

TEST_F(HouseBannerTest, ATapOnTheStripIsToldAndGoesToNothingBehindIt) {
  Open("LobbyScene");
  int taps = 0;
  banner->clicked = [&taps] { ++taps; };
  banner->Load();
  world.Frame();
  EXPECT_TRUE(Tap(banner->strip));
  EXPECT_EQ(taps, 1);
  banner->Destroy();
  world.Frame();
  // The result is left unchecked, since what lies behind may answer; only the banner's own count
  // matters.
  Tap(banner->strip);
  EXPECT_EQ(taps, 1);
}

// A tap on the strip, its Install included, opens a notice of the game shown: its name, its
// tagline and that its store page opens on a phone, in the player's language, on each screen.
TEST_F(HouseBannerTest, ATapTellsOfTheGamesPageInTheLanguageOfThePlayer) {
  struct Case {
    const char* lang;
    const char* scene;
  };
  for (const Case c : {Case{"en", "LobbyScene"}, Case{"vi", "LobbyScene"},
                       Case{"en", "DiskShakeScene"}, Case{"vi", "DiskShakeScene"}}) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.scene);
    Core::Model::LaunchOptions::lang() = c.lang;
    Helper::ResetForTests();
    Open(c.scene);
    banner->Load();
    world.Frame();
    world.Advance(HouseBanner::kRotateSeconds + 0.5);  // another game than the first
    const auto& game = PublisherCatalogue::At(banner->ShownGame());
    platform::Node* install = banner->strip->Find("Install");
    ASSERT_NE(install, nullptr);
    ASSERT_TRUE(Tap(install));
    Settle();
    platform::Node* notice = std::string(c.scene) == "LobbyScene"
                                 ? Lobby()->popupNotifi
                                 : world.Find("GameTaiXiu")
                                       ->GetComponent<TaiXiu::Game::GameTaiXiu>()
                                       ->popups.popupNotifi;
    ASSERT_TRUE(Shown(notice));
    auto* popup = notice->GetComponent<SourthCard::Popups::PopupNotifi>();
    EXPECT_EQ(popup->txtTitler->text, game.name);
    EXPECT_EQ(popup->txtContent->text,
              Helper::GetText(game.pitchKey) + "\n" + Helper::GetText("advert_store_phone"));
    EXPECT_NE(Helper::GetText("advert_store_phone"), "advert_store_phone");
  }
}

// The advert network may answer while a popup is open: the strip then comes up under the popup,
// whose backdrop takes the taps over it, and it answers again once the popup has gone.
TEST_F(HouseBannerTest, AStripThatLoadsWhileAPopupIsOpenComesUpUnderIt) {
  for (const char* scene : {"LobbyScene", "DiskShakeScene"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    int taps = 0;
    banner->clicked = [&taps] { ++taps; };
    platform::Node* help =
        scene == std::string("LobbyScene")
            ? Lobby()->popupHelp
            : world.Find("GameTaiXiu")->GetComponent<TaiXiu::Game::GameTaiXiu>()->popups.popupHelp;
    auto* dialog = help->GetComponent<Core::Dialog::DialogHandler>();
    dialog->Show();
    world.Advance(1);
    banner->Load();
    world.Frame();
    ASSERT_TRUE(StripShown());
    EXPECT_FALSE(Tap(banner->strip));
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(dialog->isOpen()) << "the tap fell on the backdrop, which closes nothing";
    EXPECT_FALSE(TabReachesStrip()) << "the keyboard's focus stays in front as well";
    dialog->Close();
    world.Advance(1);
    EXPECT_TRUE(TabReachesStrip());
    EXPECT_TRUE(Tap(banner->strip));
    EXPECT_EQ(taps, 1);
  }
}

struct Window {
  const char* scene;
  platform::Vec2 pixels;
};

class HouseBannerPlaceTest : public HouseBannerTest,
                             public ::testing::WithParamInterface<Window> {};

TEST_P(HouseBannerPlaceTest, SitsAtTheTopLeftOverNothingThePlayerTaps) {
  // Before Open, so that the screen starts out in a window of this size.
  world.engine().SetViewport(GetParam().pixels);
  Open(GetParam().scene);
  world.Advance(1);
  // Canvas units, with the origin in the middle and y pointing up: the left edge is at -canvas.x /
  // 2 and the top at canvas.y / 2. On a canvas 720 high the strip's top must lie above 340 and at
  // most at 360.
  const platform::Vec2 canvas = world.engine().canvasSize();
  // Loaded and drawn once, so that its place follows the window.
  banner->Load();
  world.Frame();
  const platform::Rect strip = WorldRect(banner->strip);
  EXPECT_NEAR(strip.w, HouseBanner::kWidth, 0.01);
  EXPECT_NEAR(strip.h, HouseBanner::kHeight, 0.01);
  EXPECT_GE(strip.x, -canvas.x / 2);
  EXPECT_LT(strip.x, 0) << "from the left half";
  EXPECT_LE(strip.y + strip.h, canvas.y / 2);
  EXPECT_GT(strip.y + strip.h, canvas.y / 2 - 20) << "at the top edge";

  // With the strip out of the way, nothing under any of its points takes a tap.
  banner->strip->SetActive(false);
  // 21 by 5 points, edges included; the limit of 1.001 keeps the last step in despite float
  // rounding.
  for (float fx = 0; fx <= 1.001f; fx += 0.05f)
    for (float fy = 0; fy <= 1.001f; fy += 0.25f) {
      const platform::Vec2 point{strip.x + fx * strip.w, strip.y + fy * strip.h};
      platform::Selectable* under = world.engine().HitTest(point);
      EXPECT_EQ(under, nullptr) << "covers " << (under ? under->node()->name() : "") << " at "
                                << point.x << ", " << point.y;
    }
  // Needed again below, where the logo must make room for it.
  banner->strip->SetActive(true);

  if (std::string(GetParam().scene) == "DiskShakeScene") {
    // The betting clock, which is no button but which the player watches, stays in sight.
    platform::Node* clock = world.Find("Hud/Clock");
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(Overlap(WorldRect(clock), strip));
  }
  if (std::string(GetParam().scene) == "LobbyScene") {
    // The logo makes room under the strip, above the tier row.
    world.Frame();
    const platform::Rect logo = WorldRect(world.Find("Lobby/Logo"));
    EXPECT_FALSE(Overlap(logo, strip));
    const platform::Rect tiers = WorldRect(Manager()->btnBinhDan);
    // With y pointing up, the logo's lower edge must not fall below the top of the tier row.
    EXPECT_GE(logo.y, tiers.y + tiers.h);
    banner->Destroy();
    world.Frame();
    EXPECT_GT(WorldRect(world.Find("Lobby/Logo")).w, logo.w) << "back to its size";
  }
}

// Both screens at 16:9, 5:3 and 4:3, because the layout follows the window's shape.
INSTANTIATE_TEST_SUITE_P(
    Windows, HouseBannerPlaceTest,
    ::testing::Values(Window{"LobbyScene", {1280, 720}}, Window{"LobbyScene", {800, 480}},
                      Window{"LobbyScene", {960, 720}}, Window{"DiskShakeScene", {1280, 720}},
                      Window{"DiskShakeScene", {800, 480}}, Window{"DiskShakeScene", {960, 720}}),
    [](const auto& info) {
      // Gives names such as LobbyScene_1280x720. The casts keep out the decimal point, which a
      // test name may not contain.
      return std::string(info.param.scene) + "_" +
             std::to_string(static_cast<int>(info.param.pixels.x)) + "x" +
             std::to_string(static_cast<int>(info.param.pixels.y));
    });

}  // namespace
}  // namespace lobby_test

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/UI/PageTabs.h"
#include "Lobby/LobbyManager.h"
#include "Lobby/LobbyScene.h"
#include "Popups/HouseBanner.h"
#include "Protocol/LoginResult.h"
#include "Scenes/Palette.h"
#include "Scenes/SceneRegistry.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/ads/DesktopAds.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Button.h"

namespace {

using Brivane::Popups::HouseBanner;
using platform::Color;
using platform::Node;
using platform::Rect;
using platform::Vec2;
using SourthCard::Lobby::LobbyScene;
using TaiXiu::Game::GameTaiXiu;

Rect WorldRect(const Node* node) {
  const Rect r = node->LocalRect();
  const Vec2 a = node->WorldMatrix().Apply({r.x, r.y});
  const Vec2 b = node->WorldMatrix().Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 Centre(const Node* node) {
  const Rect r = WorldRect(node);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Each node's place among its siblings, from the root down: the order the screen draws in.
std::vector<int> TreePlace(const Node* node) {
  std::vector<int> place;
  for (; node->parent(); node = node->parent()) place.push_back(node->GetSiblingIndex());
  std::reverse(place.begin(), place.end());
  return place;
}

// How a popup stands in front of the screen.
enum class Front {
  Covers,  // a backdrop or overlay over the whole window, which dims and blocks what is behind
  Beside,  // a panel of its own without a backdrop, drawn over the screen around it
};

// One popup, opened the way its screen opens it; `open` returns the popup's node.
struct Opening {
  const char* scene;
  const char* name;
  Front front;
  std::function<Node*(SoftwareWorld&)> open;
};

LobbyScene* Lobby(SoftwareWorld& w) { return w.Find("LobbyScene")->GetComponent<LobbyScene>(); }
GameTaiXiu* Table(SoftwareWorld& w) { return w.Find("GameTaiXiu")->GetComponent<GameTaiXiu>(); }
Node* ShowDialog(Node* popup) {
  popup->GetComponent<Core::Dialog::DialogHandler>()->Show();
  return popup;
}

const std::vector<Opening>& Openings() {
  static const std::vector<Opening> openings = {
      {"LobbyScene", "Gift", Front::Covers,
       [](SoftwareWorld& w) {
         Lobby(w)->OnGiftClick();
         return Lobby(w)->popupGift;
       }},
      {"LobbyScene", "Wheel", Front::Covers,
       [](SoftwareWorld& w) {
         Lobby(w)->OnLuckyWheel();
         return Lobby(w)->popupLuckyWheel;
       }},
      {"LobbyScene", "Profile", Front::Covers,
       [](SoftwareWorld& w) {
         Lobby(w)->OnAvatarClick();
         return Lobby(w)->popupPersional;
       }},
      {"LobbyScene", "Settings", Front::Covers,
       [](SoftwareWorld& w) {
         Lobby(w)->OnSettingClick();
         return Lobby(w)->popupSetting;
       }},
      {"LobbyScene", "Help", Front::Covers,
       [](SoftwareWorld& w) {
         Lobby(w)->OnHelpClick();
         return Lobby(w)->popupHelp;
       }},
      {"LobbyScene", "Missions", Front::Covers,
       [](SoftwareWorld& w) {
         Lobby(w)->OnMissionsClick();
         return Lobby(w)->popupMission;
       }},
      {"LobbyScene", "Notice", Front::Covers,
       [](SoftwareWorld& w) {
         Lobby(w)->ShowNotifiPopup("Notice", "Something to tell", true, true);
         return Lobby(w)->popupNotifi;
       }},
      {"LobbyScene", "Exit", Front::Covers,
       [](SoftwareWorld& w) {
         Lobby(w)->OnExitClick();
         return Lobby(w)->popupExit;
       }},
      {"LobbyScene", "Quitting", Front::Covers,
       [](SoftwareWorld& w) {
         Lobby(w)->QuitGame();
         return Lobby(w)->popupLoadScene;
       }},
      {"LobbyScene", "LoadingTable", Front::Covers,
       [](SoftwareWorld& w) {
         Node* tile = w.Find("Lobby/Tables")
                          ->GetComponent<SourthCard::Lobby::LobbyManager>()
                          ->listLobbyTable[0];
         w.engine().PushTap(Centre(tile));
         return Lobby(w)->popupLoadScene;
       }},
      {"DiskShakeScene", "Navigator", Front::Beside,
       [](SoftwareWorld& w) {
         Table(w)->OnNavigatorClick();
         return Table(w)->popups.popupNavigator;
       }},
      {"DiskShakeScene", "Menu", Front::Covers,
       [](SoftwareWorld& w) { return ShowDialog(Table(w)->popups.popupMenu); }},
      {"DiskShakeScene", "Help", Front::Covers,
       [](SoftwareWorld& w) { return ShowDialog(Table(w)->popups.popupHelp); }},
      {"DiskShakeScene", "Statistics", Front::Covers,
       [](SoftwareWorld& w) {
         Table(w)->ShowPopupThongKe();
         return Table(w)->popups.popupThongKe;
       }},
      {"DiskShakeScene", "Fairness", Front::Covers,
       [](SoftwareWorld& w) {
         Table(w)->ShowPopupThongKe();
         Node* popup = Table(w)->popups.popupThongKe;
         w.Find(popup->Path() + "/Pages")->GetComponent<Core::UI::PageTabs>()->Select(1);
         return popup;
       }},
      {"DiskShakeScene", "Settings", Front::Covers,
       [](SoftwareWorld& w) {
         Table(w)->ShowPopupSetting();
         return Table(w)->popups.popupSetting;
       }},
      {"DiskShakeScene", "Profile", Front::Covers,
       [](SoftwareWorld& w) {
         Table(w)->ShowPlayerPersional("Tester42", "GUI_7", 50000, 1, true);
         return Table(w)->popups.popupPersional;
       }},
      {"DiskShakeScene", "LeaveQuestion", Front::Covers,
       [](SoftwareWorld& w) {
         Table(w)->OpenPopupExit();
         return Table(w)->popups.popExitGame;
       }},
      {"DiskShakeScene", "Notice", Front::Covers,
       [](SoftwareWorld& w) {
         Table(w)->ShowNotifiPopup("Notice", "Something to tell", true, true);
         return Table(w)->popups.popupNotifi;
       }},
      {"DiskShakeScene", "Message", Front::Beside,
       [](SoftwareWorld& w) {
         Table(w)->ShowNotifySystem("A message for the table");
         return Table(w)->popups.popupMessanger;
       }},
      {"DiskShakeScene", "LoadingLobby", Front::Covers,
       [](SoftwareWorld& w) {
         Table(w)->LoadScene();
         return Table(w)->popups.popupLoadScene;
       }},
  };
  return openings;
}

struct Window {
  int width;
  int height;
};

// The house banner on the lobby and the table, drawn by the software renderer with each of
// their popups open in turn, at a desktop window, a small phone and a phone held upright.
class HouseBannerRenderTest : public ::testing::TestWithParam<std::tuple<Opening, Window>> {
 protected:
  const Opening& opening() const { return std::get<0>(GetParam()); }
  const Window& window() const { return std::get<1>(GetParam()); }

  void SetUp() override {
    world = std::make_unique<SoftwareWorld>(window().width, window().height);
    ASSERT_TRUE(world->target().ok());
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterAll(world->engine().scenes());
    platform::Prefs::SetString("gold0", "50000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_7");
    Protocol::LoginResult::Load(0);
    // The screens' own banner requests find no ad, so that the strip loads when the test says.
    platform::ads::DesktopAds::Current().config().banner.loads = false;
    world->Load(opening().scene);
    world->Frames(2);
    banner = HouseBanner::Current();
    ASSERT_NE(banner, nullptr);
    banner->clicked = [this] { ++taps; };
    banner->Load();
    world->Frames(2);
    strip = WorldRect(banner->strip);
  }

  // The picture over the strip's rectangle, every two units.
  std::vector<Color> Picture() {
    world->Settle();
    std::vector<Color> pixels;
    for (float y = strip.y + 1; y < strip.y + strip.h; y += 2)
      for (float x = strip.x + 1; x < strip.x + strip.w; x += 2)
        pixels.push_back(world->PixelAt({x, y}));
    return pixels;
  }
  // The same frame without the strip.
  std::vector<Color> PictureWithoutStrip() {
    banner->strip->SetActive(false);
    world->Draw();
    std::vector<Color> pixels = Picture();
    banner->strip->SetActive(true);
    world->Draw();
    return pixels;
  }
  // How many points show the strip: where the pictures with and without it differ.
  static int StripPoints(const std::vector<Color>& with, const std::vector<Color>& without) {
    int count = 0;
    for (size_t i = 0; i < with.size(); ++i)
      if (ColorDistance(with[i], without[i]) > 0.3f) ++count;
    return count;
  }
  // How many points show more of the strip than a popup's backdrop lets through: with nothing in
  // front, the strip changed each point by `before` against `beforeWithout`; under the backdrop
  // it can change it by that much dimmed, at most.
  static int PointsOverBackdrop(const std::vector<Color>& with, const std::vector<Color>& without,
                                const std::vector<Color>& before,
                                const std::vector<Color>& beforeWithout) {
    const float throughBackdrop = 1 - Scenes::Palette::kBackdrop.a;
    int count = 0;
    for (size_t i = 0; i < with.size(); ++i)
      if (ColorDistance(with[i], without[i]) >
          throughBackdrop * ColorDistance(before[i], beforeWithout[i]) + 0.06f)
        ++count;
    return count;
  }
  std::string Name() const {
    return std::string("house_banner_under_") + opening().scene + "_" + opening().name + "_" +
           std::to_string(window().width) + "x" + std::to_string(window().height) + ".png";
  }

  std::unique_ptr<SoftwareWorld> world;
  HouseBanner* banner = nullptr;
  Rect strip{};
  int taps = 0;
};

TEST_P(HouseBannerRenderTest, NothingOfTheBannerLiesOverThePopupNorTakesItsTaps) {
  // Before: the strip stands out from the screen, so a strip left over a popup would be seen.
  const std::vector<Color> before = Picture();
  const std::vector<Color> beforeWithout = PictureWithoutStrip();
  ASSERT_GT(StripPoints(before, beforeWithout), 0);

  Node* popup = opening().open(*world);
  ASSERT_NE(popup, nullptr);
  // Long enough for every popup to have slid or unfolded in.
  world->Frames(50);
  ASSERT_EQ(world->engine().scenes().activeScene(), opening().scene) << "still on the screen";
  ASSERT_TRUE(popup->activeInHierarchy()) << "the popup is open";
  ASSERT_TRUE(banner->IsLoaded());
  world->Settle();
  world->Save(Name());

  EXPECT_LT(TreePlace(banner->strip), TreePlace(popup)) << "the popup is drawn after the banner";
  const std::vector<Color> with = Picture();
  const std::vector<Color> without = PictureWithoutStrip();

  if (opening().front == Front::Covers) {
    // Only dimmed, if seen at all, wherever the popup or its backdrop lies over it.
    EXPECT_EQ(PointsOverBackdrop(with, without, before, beforeWithout), 0);
    for (float y = strip.y + 2; y < strip.y + strip.h; y += 6)
      for (float x = strip.x + 2; x < strip.x + strip.w; x += 6)
        EXPECT_NE(world->engine().HitTest({x, y}), banner->btnStrip)
            << "the banner takes a tap at " << x << ", " << y;
  } else {
    // Over the popup's own panel the picture is the same with and without the strip.
    const Rect panel = WorldRect(popup);
    size_t i = 0;
    for (float y = strip.y + 1; y < strip.y + strip.h; y += 2)
      for (float x = strip.x + 1; x < strip.x + strip.w; x += 2, ++i)
        if (x >= panel.x && x <= panel.x + panel.w && y >= panel.y && y <= panel.y + panel.h) {
          EXPECT_LT(ColorDistance(with[i], without[i]), 0.05f) << "strip over the popup at " << x;
        }
  }

  // A tap on the strip's install button: a popup that covers the screen takes it; beside a
  // popup that leaves the screen usable, the banner answers as the rest of the screen does.
  world->engine().PushTap(Centre(world->Find(banner->strip->Path() + "/Install")));
  world->Frames(1);
  EXPECT_EQ(taps, opening().front == Front::Covers ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(PopupsAndWindows, HouseBannerRenderTest,
                         ::testing::Combine(::testing::ValuesIn(Openings()),
                                            ::testing::Values(Window{1280, 720}, Window{800, 480},
                                                              Window{540, 960})),
                         [](const auto& info) {
                           const Opening& opening = std::get<0>(info.param);
                           const Window& window = std::get<1>(info.param);
                           return std::string(opening.scene) + "_" + opening.name + "_" +
                                  std::to_string(window.width) + "x" +
                                  std::to_string(window.height);
                         });

}  // namespace

/*
 * Runs the lobby in a software-rendered world and follows the house banner from its rotating game
 * names to the notice opened by its Install button. Language, saved player values and ad settings
 * are put in place before the lobby scene loads, and frames are then stepped by hand. The test
 * runs once per language and saves a picture for each.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Model/PublisherCatalogue.h"
#include "Lobby/LobbyScene.h"
#include "Popups/HouseBanner.h"
#include "Popups/PopupNotifi.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/ads/DesktopAds.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Label.h"

namespace {

using Brivane::Popups::HouseBanner;
using Core::Model::PublisherCatalogue;

// The lobby's banner drawn by the software renderer, in each language.
class BannerNoticeRenderTest : public ::testing::TestWithParam<const char*> {};

// Every game's name is drawn at a size that reads, and a tap on Install brings up the notice of
// that game's page over the lobby.
TEST_P(BannerNoticeRenderTest, TheNameReadsAndInstallOpensTheGamesNotice) {
  SoftwareWorld world;
  ASSERT_TRUE(world.target().ok());
  Core::Model::LaunchOptions::lang() = GetParam();
  Scenes::RegisterAll(world.engine().scenes());
  platform::Prefs::SetString("gold0", "5000");
  platform::Prefs::SetString("username0", "Tester42");
  platform::Prefs::SetString("avatar0", "GUI_9");
  Protocol::LoginResult::Load(0);
  // Keeps the desktop ad banner from loading, so it has to be set before the lobby starts.
  platform::ads::DesktopAds::Current().config().banner.loads = false;
  world.Load("LobbyScene");
  world.Frames(2);
  HouseBanner* banner = HouseBanner::Current();
  ASSERT_NE(banner, nullptr);
  banner->Load();
  world.Frames(2);
  // Each pass checks the game on show, then steps one rotation period at 60 frames a second. The
  // name comes from ShownGame and not from g, so the starting game does not matter.
  for (size_t g = 0; g < PublisherCatalogue::kGames; ++g) {
    world.Settle();
    SCOPED_TRACE(PublisherCatalogue::At(banner->ShownGame()).name);
    EXPECT_GE(banner->txtName->fontSize, 12.f) << "the name reads";
    world.Frames(static_cast<int>(HouseBanner::kRotateSeconds * 60));
  }
  platform::Node* install = banner->strip->Find("Install");
  const platform::Rect r = install->LocalRect();
  // The tap needs world coordinates, so the middle of the button's local rectangle is taken
  // through its world matrix.
  world.engine().PushTap(install->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2}));
  world.Frames(40);
  world.Settle();
  world.Save(std::string("banner_notice_") + GetParam() + ".png");
  auto* lobby = world.Find("LobbyScene")->GetComponent<SourthCard::Lobby::LobbyScene>();
  ASSERT_TRUE(lobby->popupNotifi->activeInHierarchy());
  auto* notice = lobby->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
  // The banner is asked for its game after the tap, so this holds only while it still shows the
  // game that was tapped.
  EXPECT_EQ(notice->txtTitler->text, PublisherCatalogue::At(banner->ShownGame()).name);
  EXPECT_NE(notice->txtContent->text.find(Core::Model::Helper::GetText("advert_store_phone")),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, BannerNoticeRenderTest, ::testing::Values("vi", "en"));

}  // namespace

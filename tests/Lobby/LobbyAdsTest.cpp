/*
 * Plays the lobby's adverts against the desktop ad layer and checks what each one does to the
 * screen, to the plug-in's call counts and to the player's gold. A test sets Config(), enters the
 * lobby, starts a video from the free gold button or an ad object, and ends it with
 * presenter->Finish. Pump then lets worker thread callbacks land before the gold is read. Call
 * counts outlast a single lobby, so the looping tests compare them with a count taken beforehand.
 * Settings that act during entry have to be made before EnterLobby.
 */
#include <string>
#include <vector>

#include "BrivaneCore/FreeCoin/AdColonyManager.h"
#include "BrivaneCore/FreeCoin/AdmodRewardVideo.h"
#include "BrivaneCore/FreeCoin/VungleControl.h"
#include "BrivaneCore/FreeCoin/VungleResult.h"
#include "GameCore/Adapter/MyAdvertisement.h"
#include "GameCore/Adapter/RevicePush.h"
#include "Lobby/FreeGoldWorld.h"
#include "Popups/HouseBanner.h"
#include "platform/ads/DesktopZoneVideo.h"

namespace lobby_test {
namespace {

using Brivane::Core::FreeCoin::AdColonyManager;
using Brivane::Core::FreeCoin::AdmodRewardVideo;
using Brivane::Core::FreeCoin::VungleControl;
using Core::Adapter::MyAdvertisement;
using Protocol::LoginResult;

// The advert switch is the run's, and a test that turns it on leaves it off.
class LobbyAdsTest : public FreeGoldTest {
 protected:
  int ExitAdverts() { return Ads().activity().CallsOf("showFullAdsWhenExit"); }
};

// Each round opens the dialog four times: two passes, each with one tap on the exit button and one
// back key press. That gives 4 requests with the switch on and 0 with it off.
TEST_F(LobbyAdsTest, TheExitDialogAsksForTheExitAdvertOnlyWhenTheSwitchIsOn) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    MyAdvertisement::isShow() = on;
    EnterLobby();
    // The lobby is entered again in each round while the count carries on, so only the difference
    // belongs to this round.
    const int before = ExitAdverts();
    // Whether the dialog was already shown when the advert was asked for.
    std::vector<bool> dialogShown;
    Ads().activity().onCall = [this, &dialogShown](std::string_view method) {
      if (method == "showFullAdsWhenExit") dialogShown.push_back(Shown(Lobby()->popupExit));
    };
    for (int opening = 0; opening < 2; ++opening) {
      ASSERT_TRUE(Tap(Lobby()->btnExit));
      Settle();
      ASSERT_TRUE(Shown(Lobby()->popupExit));
      Back();  // closes it
      Settle();
      ASSERT_FALSE(Shown(Lobby()->popupExit));
      Back();  // opens it again
      Settle();
      ASSERT_TRUE(Shown(Lobby()->popupExit));
      Back();
      Settle();
    }
    // The hook holds a reference to dialogShown, which ends with this round. Left in place, it
    // could write to a dead vector when the next round asks for an advert.
    Ads().activity().onCall = nullptr;
    EXPECT_EQ(ExitAdverts() - before, on ? 4 : 0);
    // With the switch on, four falses mean that each request came before the dialog was on screen.
    // With it off, the vector stays empty.
    EXPECT_EQ(dialogShown, std::vector<bool>(on ? 4 : 0, false));
  }
}

TEST_F(LobbyAdsTest, TheAdapterReachesThePluginOnlyWhenTheSwitchIsOn) {
  EnterLobby();
  struct Case {
    const char* method;
    void (*call)();
  };
  // Each row pairs the plug-in's method name with the adapter call that leads to it. The two that
  // return a value are expected to give an empty name and no connection whether the switch is on
  // or off.
  const Case cases[] = {
      {"showFullAdsWhenExit", [] { MyAdvertisement::ShowFullWhenExit(); }},
      {"showFullAdsNormal", [] { MyAdvertisement::ShowFullNormal(); }},
      {"shareFaceBook", [] { MyAdvertisement::ShareFace(); }},
      {"rateInGooglePlay", [] { MyAdvertisement::RateGoogle(); }},
      {"getNameEmail", [] { EXPECT_EQ(MyAdvertisement::GetNameEmail(), ""); }},
      {"IsConnection", [] { EXPECT_FALSE(MyAdvertisement::CheckConnection()); }},
      {"OpenLink", [] { MyAdvertisement::OpenLink("https://example.org/game"); }},
      {"ExitGame", [] { MyAdvertisement::ExitGame(); }},
  };
  for (bool on : {false, true}) {
    MyAdvertisement::isShow() = on;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.method) + (on ? " on" : " off"));
      const int before = Ads().activity().CallsOf(c.method);
      c.call();
      EXPECT_EQ(Ads().activity().CallsOf(c.method) - before, on ? 1 : 0);
    }
  }
  // A plug-in that fails is logged and the game goes on.
  LogCapture log;
  // The loop's last pass left the switch on, so these calls do get as far as the failing plug-in.
  // With it off they would stop in the adapter and log nothing.
  Config().activityFails = true;
  MyAdvertisement::ShowFullWhenExit();
  EXPECT_FALSE(MyAdvertisement::CheckConnection());
  EXPECT_TRUE(log.HasError("showFullAdsWhenExit failed: "));
}

// A visit to a table brings up two screens, the table and then a new lobby, so the requests run 1,
// 1 + 2 = 3, 3 + 2 = 5. One banner shown after five requests means the earlier ones were taken
// down.
TEST_F(LobbyAdsTest, EachScreenMakesOneBannerRequestAndLeavesNoBannerBehind) {
  EnterLobby(50000);
  auto& mobile = Ads().mobile();
  EXPECT_EQ(mobile.bannerRequests(), 1);
  ASSERT_TRUE(VisitTable());
  EXPECT_EQ(mobile.bannerRequests(), 3);  // the table's, then the new lobby's
  EXPECT_EQ(mobile.bannerViewsCreated(), 3);
  ASSERT_TRUE(VisitTable());
  EXPECT_EQ(mobile.bannerRequests(), 5);
  // Only the banner of the screen on show is up, and it is that screen's strip.
  EXPECT_EQ(mobile.bannersShown(), 1);
  world.Frame();
  ASSERT_NE(Brivane::Popups::HouseBanner::Current(), nullptr);
  EXPECT_TRUE(Brivane::Popups::HouseBanner::Current()->IsLoaded());
}

TEST_F(LobbyAdsTest, ABannerThatFindsNoAdLeavesItsPlaceEmpty) {
  // This comes before EnterLobby because the lobby makes its banner request while it starts. A
  // failed load still counts as a request and still leaves a HouseBanner object, just not a loaded
  // one.
  Config().banner.loads = false;
  EnterLobby();
  EXPECT_EQ(Ads().mobile().bannerRequests(), 1);
  EXPECT_EQ(Ads().mobile().bannersShown(), 0);
  ASSERT_NE(Brivane::Popups::HouseBanner::Current(), nullptr);
  EXPECT_FALSE(Brivane::Popups::HouseBanner::Current()->IsLoaded());
}

// Three lobbies come up here, the first and one after each visit, so a part made per lobby would
// show up as a count of 3 or as a repeated zone id. The lobby's ids are read from the third one.
TEST_F(LobbyAdsTest, TheRunsAdPartsAreMadeOnceAndThePluginTakesOneCallback) {
  EnterLobby(50000);
  ASSERT_TRUE(VisitTable());
  ASSERT_TRUE(VisitTable());
  EXPECT_EQ(Ads().activity().CallsOf("setRewardVideoInterface"), 1);
  ASSERT_NE(AdmodRewardVideo::Instance(), nullptr);
  ASSERT_NE(Core::Adapter::RevicePush::Instance(), nullptr);
  EXPECT_EQ(Core::Adapter::RevicePush::Instance()->bannerId, Lobby()->_adUnitId);
  EXPECT_EQ(Core::Adapter::RevicePush::Instance()->videoId, Lobby()->freeGold().reward_admod);
  ASSERT_NE(AdColonyManager::Instance(), nullptr);
  EXPECT_EQ(Ads().zone().zoneIds(), std::vector<std::string>{AdColonyManager::Instance()->zoneId1});
  EXPECT_EQ(Ads().zone().appId(), AdColonyManager::Instance()->appId);
}

TEST_F(LobbyAdsTest, APluginThatRefusesTheCallbackLeavesTheGameRunningWithoutItsVideo) {
  LogCapture log;
  // The plug-in takes its callback while the lobby starts, so the failure has to be in place by
  // then.
  Config().activityFails = true;
  EnterLobby();
  ASSERT_NE(AdmodRewardVideo::Instance(), nullptr);
  EXPECT_FALSE(AdmodRewardVideo::Instance()->registered());
  EXPECT_FALSE(Ads().activity().HasRewardVideoInterface());
  EXPECT_TRUE(log.HasError("The reward video plug-in did not take its callback: "));
  // The lobby's own sources still pay.
  PressFreeGold();
  // Finish returns false when nothing is pending, so this also proves that the button did present
  // a video.
  ASSERT_TRUE(presenter->Finish(true));
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart + kReward);
}

// The plug-in's second source: a view pays when completed, whichever thread tells it.
TEST_F(LobbyAdsTest, ThePluginsSecondSourcePaysOnlyForACompletedViewAndSavesIt) {
  struct Case {
    const char* name;
    bool watched;
    bool offThread;
    int64_t paid;
  };
  EnterLobby();
  VungleControl::Create();
  Pump();
  ASSERT_TRUE(VungleControl::IsReady());
  // A running total, since all four cases share one lobby: it grows by kReward after the first and
  // third and stays put after the second and fourth, ending at kStart + 2 * kReward.
  int64_t expected = kStart;
  for (const Case& c : {Case{"watched", true, false, kReward}, Case{"early", false, false, 0},
                        Case{"watched off thread", true, true, kReward},
                        Case{"early off thread", false, true, 0}}) {
    SCOPED_TRACE(c.name);
    // Read when the video reports back, so it is set before show(). Pump waits for callbacks ahead
    // of each frame, which lets the same checks serve both threads.
    Config().plugin.offThread = c.offThread;
    VungleControl::show();
    ASSERT_TRUE(presenter->Finish(c.watched));
    Pump();
    expected += c.paid;
    EXPECT_EQ(LoginResult::gold(), expected);
    EXPECT_EQ(platform::Prefs::GetString("gold0", ""), std::to_string(expected));
    // A notice left open would still be there after the loop, and the not-ready check below could
    // then pass on an old one. After an unpaid view with no notice this does nothing.
    DismissNotice();
  }
  Config().plugin.ready = false;
  VungleControl::show();
  Pump();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtContent->text, Core::Model::Helper::GetText("video_not_ready"));
}

// The show closed early goes first, so the watched one after it also proves that an unpaid show
// leaves nothing owing: the gold rises by one kReward, not two.
TEST_F(LobbyAdsTest, TheZoneVideoPaysOncePerShowWatchedAndSavesIt) {
  EnterLobby();
  AdColonyManager* zone = AdColonyManager::Instance();
  ASSERT_NE(zone, nullptr);
  ASSERT_TRUE(zone->IsReady());
  zone->Show();
  ASSERT_TRUE(presenter->Finish(false));
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart);
  zone->Show();
  ASSERT_TRUE(presenter->Finish(true));
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart + kReward);
  EXPECT_EQ(platform::Prefs::GetString("gold0", ""), std::to_string(kStart + kReward));
  // A second finished report of the same show pays nothing more.
  Ads().zone().OnVideoFinished.Fire(true);
  EXPECT_EQ(LoginResult::gold(), kStart + kReward);
  DismissNotice();

  Config().zone.ready = false;
  EXPECT_FALSE(zone->IsReady());
  zone->Show();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtContent->text, Core::Model::Helper::GetText("video_not_ready"));
  EXPECT_FALSE(Notice()->closesParent());
}

TEST_F(LobbyAdsTest, EachNamedBehaviourGivesTheFreeGoldButtonItsAnswer) {
  struct Case {
    const char* name;
    const char* shows;  // the source the presenter gets, or ""
    bool notice;        // the not-ready notice
  };
  for (const Case& c : {Case{"all", "placement", false}, Case{"rewarded", "rewarded", false},
                        Case{"none", "", true}, Case{"failing", "", true}}) {
    SCOPED_TRACE(c.name);
    auto config = platform::ads::DesktopAdsConfig::Named(c.name);
    ASSERT_TRUE(config.has_value());
    // Config() returns a reference to the layer's own settings, so this replaces them as a whole
    // and nothing from the previous name carries over.
    Config() = *config;
    // The presenter is shared by all the rounds. Without this, showings[0] would still be the
    // first round's video.
    presenter->showings.clear();
    EnterLobby();
    PressFreeGold();
    // With "all", the placement video is the one presented first; the rewarded ad gets its turn
    // under "rewarded".
    EXPECT_EQ(presenter->showings.empty() ? "" : presenter->showings[0].source,
              std::string(c.shows));
    EXPECT_EQ(Shown(Lobby()->popupNotifi), c.notice);
    EXPECT_EQ(LoginResult::gold(), kStart);
    // The video was never ended, which is why the gold is still kStart. Its report is dropped
    // without being called, so it can't reach the next round's lobby.
    presenter->pending.clear();
  }
  EXPECT_FALSE(platform::ads::DesktopAdsConfig::Named("some").has_value());
}

}  // namespace
}  // namespace lobby_test

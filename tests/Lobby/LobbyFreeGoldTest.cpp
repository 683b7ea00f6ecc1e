/*
 * Checks that one view of a free-gold video pays exactly once, whichever source shows it and in
 * whatever order or from whatever thread its events come. A test sets the ad configuration, enters
 * the lobby and presses the free-gold button, then either lets the presenter finish the video or
 * sends the source's events by hand. Pump runs before the gold, the saved profile and the notice
 * are read. Settings for loading must be in place before EnterLobby, because the lobby loads its
 * rewarded ad on entry. Further tests cover failed shows, log lines, leaving the lobby mid-video
 * and the gold limit.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "BrivaneCore/FreeCoin/IRewardVideo.h"
#include "Lobby/FreeGoldWorld.h"

namespace lobby_test {
namespace {

using Core::Model::Helper;
using platform::ads::AdFinishedEventArgs;
using platform::ads::DesktopPlacementVideo;
using platform::ads::DesktopRewardedAd;
using Protocol::LoginResult;

// Which sources have a video, and what the free-gold button must do then.
struct SourceCase {
  const char* name;
  bool placementReady;
  // When false, the lobby's _rewardedAd stays null after entry.
  bool adLoads;
  // Counts only for an ad that has loaded: one that is loaded but not ready cannot be shown, so
  // without a placement video the press ends in the notice.
  bool adReady;
  const char* shows;  // the source whose video the presenter gets, or "" for the notice
};

class LobbyFreeGoldFlowTest : public FreeGoldTest,
                              public ::testing::WithParamInterface<SourceCase> {};

TEST_P(LobbyFreeGoldFlowTest, ThePlacementComesFirstThenTheRewardedAdElseTheNotice) {
  const SourceCase& c = GetParam();
  Config().placement.ready = c.placementReady;
  Config().rewardedAd.loads = c.adLoads;
  Config().rewardedAd.ready = c.adReady;
  EnterLobby();
  // Remembered before the press, to tell afterwards whether a placement video left the ad alone.
  const bool adLoaded = Lobby()->freeGold()._rewardedAd != nullptr;
  EXPECT_EQ(adLoaded, c.adLoads);
  const int plays = world.audio().playCount();

  PressFreeGold();
  EXPECT_GT(world.audio().playCount(), plays);  // the button's click
  if (std::string(c.shows).empty()) {
    EXPECT_TRUE(presenter->showings.empty());
    ASSERT_TRUE(Shown(Lobby()->popupNotifi));
    EXPECT_EQ(Notice()->txtTitler->text, Helper::GetText("notifi"));
    EXPECT_EQ(Notice()->txtContent->text, Helper::GetText("video_not_ready"));
    EXPECT_TRUE(Notice()->closesParent());
    EXPECT_EQ(LoginResult::gold(), kStart);
    return;
  }
  ASSERT_EQ(presenter->showings.size(), 1u);
  EXPECT_EQ(presenter->showings[0].source, c.shows);
  // A placement video leaves the rewarded ad loaded for the next press.
  if (std::string(c.shows) == "placement") {
    EXPECT_EQ(Lobby()->freeGold()._rewardedAd != nullptr, adLoaded);
  }
  // Showing a video pays nothing yet; the reward is due only once the presenter finishes it.
  EXPECT_EQ(LoginResult::gold(), kStart);
  EXPECT_FALSE(Shown(Lobby()->popupNotifi));

  // Finish(true) plays the video to its end, and Pump lets the lobby take in the result before
  // anything is checked.
  ASSERT_TRUE(presenter->Finish(true));
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart + kReward);
  EXPECT_EQ(platform::Prefs::GetString("gold0", ""), std::to_string(kStart + kReward));
  EXPECT_EQ(Lobby()->txtGold->text, "7K");
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtContent->text, Brivane::Core::FreeCoin::FreeCoinReward::RewardText());
  EXPECT_TRUE(Notice()->btnSure->node()->activeSelf());
}

// The first row has both sources ready and expects the placement, which fixes the priority. The
// last two rows reach the notice by different ways: an ad that loads but cannot show, and one that
// does not load.
INSTANTIATE_TEST_SUITE_P(
    Sources, LobbyFreeGoldFlowTest,
    ::testing::Values(SourceCase{"Both", true, true, true, "placement"},
                      SourceCase{"PlacementOnly", true, false, false, "placement"},
                      SourceCase{"RewardedAdOnly", false, true, true, "rewarded"},
                      SourceCase{"AdLoadedNotShowable", false, true, false, ""},
                      SourceCase{"AdFailedToLoad", false, false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeGoldTest, EveryOrderOfAPlacementsNotificationsPaysOnce) {
  Config().rewardedAd.loads = false;
  EnterLobby();
  using E = DesktopPlacementVideo::Event;
  std::array<E, 5> order{E::Started, E::Finished, E::Clicked, E::Rewarded, E::End};
  // next_permutation stops after the last order in sorted sequence, so only a sorted start visits
  // all 5! = 120 orders.
  std::sort(order.begin(), order.end());
  auto& sdk = Ads().placement();
  int64_t expected = kStart;
  int orders = 0;
  do {
    PressFreeGold();
    // A fresh press starts each round as a new view; without it the later orders would have no
    // reward due.
    ASSERT_EQ(presenter->pending.size(), 1u);
    // The video stays on screen while its notifications arrive in this order.
    for (E event : order)
      sdk.Send(event, Lobby()->freeGold().placementID, AdFinishedEventArgs{true, true});
    Pump();
    expected += kReward;
    ASSERT_EQ(LoginResult::gold(), expected) << "order " << orders;
    // The events went straight to the source and Finish was not called, so the finished video is
    // taken off the list by hand. Left there, it would break the next round's check for a single
    // pending video.
    presenter->pending.clear();
    DismissNotice();
    ++orders;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 120);
}

TEST_F(FreeGoldTest, EveryOrderOfARewardedAdsEventsPaysOnceAndLoadsTheNext) {
  Config().placement.ready = false;
  EnterLobby();
  using E = DesktopRewardedAd::Event;
  // Six events give 6! = 720 orders, each one a full view with its own ad.
  std::array<E, 6> order{E::Opened, E::Impression, E::Paid, E::Clicked, E::Rewarded, E::Closed};
  std::sort(order.begin(), order.end());
  int64_t expected = kStart;
  int orders = 0;
  do {
    // Fetched again in each round because a view uses up its ad and the lobby loads another.
    DesktopRewardedAd* ad = LoadedAd();
    ASSERT_NE(ad, nullptr) << "order " << orders;
    PressFreeGold();
    // Closed may come first, yet the rest still go to the same ad, so it has to stay alive until
    // the loop is done.
    for (E event : order) ad->Send(event);
    Pump();
    expected += kReward;
    ASSERT_EQ(LoginResult::gold(), expected) << "order " << orders;
    // Compares the addresses only; the old ad may be gone by now and must not be read.
    EXPECT_NE(LoadedAd(), ad);
    presenter->pending.clear();
    DismissNotice();
    ++orders;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 720);
}

TEST_F(FreeGoldTest, ClicksAndPaidEventsAloneNeverPay) {
  Config().placement.ready = false;
  EnterLobby();
  DesktopRewardedAd* ad = LoadedAd();
  ASSERT_NE(ad, nullptr);
  PressFreeGold();
  using E = DesktopRewardedAd::Event;
  // Rewarded is the event left out on purpose: opening, impressions, repeated payments to the
  // publisher and clicks earn the player nothing.
  for (E event : {E::Opened, E::Impression, E::Paid, E::Clicked, E::Paid, E::Clicked})
    ad->Send(event);
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart);

  auto& sdk = Ads().placement();
  // From here on the placement has a video, so the next press goes to it even though the rewarded
  // ad's view was not closed.
  Config().placement.ready = true;
  PressFreeGold();
  ASSERT_EQ(presenter->showings.back().source, "placement");
  sdk.Send(DesktopPlacementVideo::Event::Clicked, Lobby()->freeGold().placementID);
  // The second flag says whether the view was completed. Here it is false, so Finished does not
  // pay, although the first flag reports a click.
  sdk.Send(DesktopPlacementVideo::Event::Finished, Lobby()->freeGold().placementID, {true, false});
  sdk.Send(DesktopPlacementVideo::Event::End, Lobby()->freeGold().placementID);
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart);
}

// A video closed before its end, for each source the lobby and the plug-in show.
struct EarlyCase {
  const char* name;
  bool placement;
  bool offThread;
};

class LobbyClosedEarlyTest : public FreeGoldTest,
                             public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(LobbyClosedEarlyTest, AVideoClosedEarlyPaysNothingAndTheNextOnePays) {
  const EarlyCase& c = GetParam();
  // A placement that is not ready sends the press to the rewarded ad, so this one flag picks the
  // source under test.
  Config().placement.ready = c.placement;
  Config().placement.offThread = c.offThread;
  Config().rewardedAd.offThread = c.offThread;
  EnterLobby();
  PressFreeGold();
  ASSERT_EQ(presenter->showings.size(), 1u);
  ASSERT_TRUE(presenter->Finish(false, true));
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart);
  // An early close is the player's own choice and gets no notice, unlike a press that finds no
  // video.
  EXPECT_FALSE(Shown(Lobby()->popupNotifi));

  // The second press shows that the abandoned view leaves nothing behind that blocks or doubles
  // the next reward.
  PressFreeGold();
  ASSERT_EQ(presenter->showings.size(), 2u);
  ASSERT_TRUE(presenter->Finish(true));
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart + kReward);
}

INSTANTIATE_TEST_SUITE_P(Sources, LobbyClosedEarlyTest,
                         ::testing::Values(EarlyCase{"Placement", true, false},
                                           EarlyCase{"PlacementOffThread", true, true},
                                           EarlyCase{"RewardedAd", false, false},
                                           EarlyCase{"RewardedAdOffThread", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Eight threads report the same view, and each sends one event that would be enough to pay on its
// own. The gold must still rise by a single reward per round.
TEST_F(FreeGoldTest, OneViewsEventsFromEightThreadsAtOncePayOnce) {
  EnterLobby();
  auto& sdk = Ads().placement();
  // The threads' interleaving differs from round to round.
  for (int round = 0; round < 25; ++round) {
    PressFreeGold();
    ASSERT_EQ(presenter->pending.size(), 1u);
    // A starting gate: the threads spin until it opens, so their events overlap instead of
    // following the order of creation.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
      // t is copied because the loop changes it while the threads start. The rest is captured by
      // reference, which holds because the threads are joined before the round ends.
      threads.emplace_back([&, t] {
        while (!go) std::this_thread::yield();
        const std::string& placement = Lobby()->freeGold().placementID;
        using E = DesktopPlacementVideo::Event;
        // Odd threads send Rewarded and even ones Finished with a completed view. Threads 0, 3 and
        // 6 also carry the click flag, which must make no difference.
        sdk.Send(t % 2 ? E::Rewarded : E::Finished, placement, {t % 3 == 0, true});
        sdk.Send(E::Clicked, placement);
        sdk.Send(E::End, placement);
      });
    }
    go = true;
    // Joined before Pump, so that all the events of the round are in when the lobby handles them.
    for (std::thread& thread : threads) thread.join();
    Pump();
    ASSERT_EQ(LoginResult::gold(), kStart + (round + 1) * kReward) << "round " << round;
    presenter->pending.clear();
    DismissNotice();
  }
}

// The plug-in's callback differs from the lobby's own sources: here every onRewarded is a reward
// of its own, so none of the eight may be lost or merged.
TEST_F(FreeGoldTest, EightPluginRewardsFromEightThreadsAtOncePayEightTimesAndAreSaved) {
  EnterLobby();
  for (int round = 0; round < 10; ++round) {
    Brivane::Core::FreeCoin::IRewardVideo callback;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&] {
        while (!go) std::this_thread::yield();
        callback.Invoke("onRewardedVideoAdOpened", {});
        callback.Invoke("onRewarded", {});
        callback.Invoke("onRewardedVideoAdClosed", {});
      });
    }
    go = true;
    for (std::thread& thread : threads) thread.join();
    Pump();
    // The total runs on from round to round: 8 rewards after the first, 80 after the tenth.
    const int64_t expected = kStart + (round + 1) * 8 * kReward;
    ASSERT_EQ(LoginResult::gold(), expected) << "round " << round;
    EXPECT_EQ(platform::Prefs::GetString("gold0", ""), std::to_string(expected));
  }
}

TEST_F(FreeGoldTest, AFailedShowIsLoggedAndReloadedAndTheNewAdPays) {
  LogCapture log;
  Config().placement.ready = false;
  // The ad loads normally and fails only when it is shown, so the press gets as far as the show
  // call.
  Config().rewardedAd.failsToShow = true;
  EnterLobby();
  DesktopRewardedAd* first = LoadedAd();
  ASSERT_NE(first, nullptr);
  // Counted after entry, so the lobby's first load is already in it. The failure adds one load and
  // the view that succeeds later adds another, which gives loads + 2 at the end.
  const int loads = Ads().mobile().rewardedLoads();
  PressFreeGold();
  EXPECT_TRUE(log.HasError("Rewarded ad failed to open full screen content with error : "));
  EXPECT_EQ(Ads().mobile().rewardedLoads(), loads + 1);
  ASSERT_NE(LoadedAd(), nullptr);
  EXPECT_NE(LoadedAd(), first);
  EXPECT_EQ(LoginResult::gold(), kStart);
  EXPECT_TRUE(presenter->showings.empty());
  // The press is answered: no video could be shown.
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtContent->text, Core::Model::Helper::GetText("video_not_ready"));
  DismissNotice();

  Config().rewardedAd.failsToShow = false;
  PressFreeGold();
  ASSERT_EQ(presenter->showings.size(), 1u);
  ASSERT_TRUE(presenter->Finish(true));
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart + kReward);
  EXPECT_EQ(Ads().mobile().rewardedLoads(), loads + 2);
}

TEST_F(FreeGoldTest, TheAdLogLinesAreWrittenAsTheyHappen) {
  // Capturing starts before the lobby is entered, because the banner and loading lines are written
  // on entry.
  LogCapture log;
  Config().placement.ready = false;
  EnterLobby();
  EXPECT_TRUE(log.HasDebug("Creating banner view"));
  EXPECT_TRUE(log.HasDebug("Loading banner ad."));
  EXPECT_TRUE(log.HasDebug("Loading the rewarded ad."));
  EXPECT_TRUE(log.HasDebug("Rewarded ad loaded with response : "));
  EXPECT_TRUE(log.HasDebug("Banner Ad's playable state has been changed! placementID " +
                           Lobby()->freeGold().placementID + ". Now: True"));
  PressFreeGold();
  ASSERT_TRUE(presenter->Finish(true, true));
  Pump();
  // Two of these lines differ only in the case of "ad": both are written when the ad closes, and
  // both are expected.
  for (const char* line :
       {"Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
        "Rewarded ad paid 0 USD.", "Rewarded ad was clicked.",
        "Rewarded ad full screen content closed.", "Rewarded Ad full screen content closed."})
    EXPECT_TRUE(log.HasDebug(line)) << line;
  // One load on entry and one after the close, which readies the ad for the next press.
  EXPECT_EQ(log.CountDebug("Loading the rewarded ad."), 2);

  Config().placement.ready = true;
  // The first reward's notice is closed before the next press on the button.
  DismissNotice();
  PressFreeGold();
  ASSERT_TRUE(presenter->Finish(true, true));
  Pump();
  const std::string& p = Lobby()->freeGold().placementID;
  for (const std::string& line :
       {"Ad " + p + " is starting!  Pause your game  animation or sound here.",
        "Ad finished - placementID " + p +
            ", was call to action clicked:True, is completed view:True",
        "onClick - Log: " + p, "onAdRewardedEvent - Log: " + p, "onAdEnd - Log: " + p})
    EXPECT_TRUE(log.HasDebug(line)) << line;
  EXPECT_EQ(LoginResult::gold(), kStart + 2 * kReward);
}

TEST_F(FreeGoldTest, ThePlacementsNotificationsReachOnlyTheLivingLobbyOnce) {
  EnterLobby();
  auto& sdk = Ads().placement();
  // Each lobby subscribes to the source on entry. The two visits to the table below make three
  // lobbies in all, so a count above 1 would mean that a departed one is still listening and could
  // pay twice.
  EXPECT_EQ(sdk.onAdRewardedEvent.subscribers(), 1u);
  ASSERT_TRUE(VisitTable());
  ASSERT_TRUE(VisitTable());
  Pump();
  for (size_t n : {sdk.onAdStartedEvent.subscribers(), sdk.onAdFinishedEvent.subscribers(),
                   sdk.adPlayableEvent.subscribers(), sdk.onAdClickEvent.subscribers(),
                   sdk.onAdRewardedEvent.subscribers(), sdk.onAdEndEvent.subscribers()})
    EXPECT_EQ(n, 1u);
  // Notifications with no play asked for by this lobby pay nothing.
  sdk.Send(DesktopPlacementVideo::Event::Rewarded, Lobby()->freeGold().placementID);
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart);
  PressFreeGold();
  ASSERT_TRUE(presenter->Finish(true));
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart + kReward);
}

TEST_F(FreeGoldTest, AVideoStillPlayingWhenTheLobbyGoesPaysNothingToTheNextOne) {
  Config().placement.offThread = true;
  EnterLobby();
  PressFreeGold();
  ASSERT_EQ(presenter->pending.size(), 1u);
  // The lobby that asked for the video is replaced here while the video is still pending, so its
  // reward has no lobby left to go to.
  ASSERT_TRUE(VisitTable());
  // The old video ends on a worker thread after its lobby is gone.
  ASSERT_TRUE(presenter->Finish(true));
  Pump();
  EXPECT_EQ(LoginResult::gold(), kStart);
}

// Every "10" in the text is replaced by the amount, 2000. So "1010" holds two of them and becomes
// "20002000", while a text without any stays as it is.
TEST_F(FreeGoldTest, TheRewardTextReadsTheAmountForEveryTen) {
  EnterLobby();
  struct Case {
    const char* text;
    const char* shown;
  };
  for (const Case& c :
       {Case{"You got 10 gold! 10 more tomorrow.", "You got 2000 gold! 2000 more tomorrow."},
        Case{"Thanks for watching.", "Thanks for watching."}, Case{"1010", "20002000"}}) {
    SCOPED_TRACE(c.text);
    // Parse puts a new text table in force, here one with just the few keys the test needs. The
    // last case's table is still in use after the loop, which is why the notice at the end reads
    // "20002000".
    ASSERT_TRUE(Helper::Parse(
        std::string(R"({"en": {"notifi": "Notice", "ok": "OK", "kick_advertisement": ")") + c.text +
        R"("}, "vi": {}})"));
    EXPECT_EQ(Brivane::Core::FreeCoin::FreeCoinReward::RewardText(), c.shown);
  }
  EnterLobby();
  PressFreeGold();
  ASSERT_TRUE(presenter->Finish(true));
  Pump();
  EXPECT_EQ(Notice()->txtContent->text, "20002000");
}

TEST_F(FreeGoldTest, GoldNearTheLimitStopsAtTheLargestAmount) {
  const int64_t top = LoginResult::kMaxGold;
  EnterLobby();
  // Ten below the limit, so the full reward would go past it; the sum must stop at the limit, on
  // screen and in the saved profile.
  LoginResult::ResetGold(top - 10);
  PressFreeGold();
  ASSERT_TRUE(presenter->Finish(true));
  Pump();
  EXPECT_EQ(LoginResult::gold(), top);
  EXPECT_EQ(platform::Prefs::GetString("gold0", ""), std::to_string(top));
}

}  // namespace
}  // namespace lobby_test

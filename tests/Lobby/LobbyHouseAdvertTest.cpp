/*
 * Plays the game's built-in advert in the lobby and checks that the gold in a real folder matches
 * what the player was told. A test launches a world, may change its ad configuration, enters the
 * lobby and starts a video by tapping, then watches, closes or abandons it. The reward is earned
 * when the countdown ends, while its notice waits for the close, so the game can end between the
 * two. StoredGold settles each question by dropping the world and loading the profile in a new one
 * over the same folder. Pointers taken from the old world are dead after that.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BrivaneCore/FreeCoin/AdmodRewardVideo.h"
#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "Lobby/LobbyScene.h"
#include "Popups/HouseAdvert.h"
#include "Popups/ItemFreeCoin.h"
#include "Popups/PopupGift.h"
#include "Popups/PopupMission.h"
#include "Popups/PopupNotifi.h"
#include "Protocol/ItemName.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/FilePrefsStore.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/ads/DesktopActivity.h"
#include "platform/ads/DesktopAds.h"
#include "platform/ads/DesktopMobileAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Brivane::Core::FreeCoin::FreeCoinReward;
using Brivane::Popups::HouseAdvert;
using Protocol::LoginResult;
using SourthCard::Lobby::LobbyScene;

// The game as a player runs it, with its preferences in a real folder: the lobby, its house
// advert as the desktop's video and the reward as the player would see it.
class LobbyHouseAdvertTest : public ::testing::Test {
 protected:
  static constexpr int64_t kStart = 5000;

  // Starts the game over the same folder without entering the lobby, which leaves room to change
  // the ad configuration first. The new world is built before the assignment drops the old one, so
  // world is reset beforehand to keep two from sharing the folder.
  void Launch() {
    world = std::make_unique<TestWorld>(std::make_unique<platform::FilePrefsStore>(folder.path()));
    Scenes::RegisterAll(world->engine().scenes());
    Core::Model::LaunchOptions::lang() = "en";
  }
  // Writes a complete profile before loading it, so whatever gold an earlier round left in the
  // folder is replaced by the amount given.
  void EnterLobby(int64_t gold = kStart) {
    platform::Prefs::SetString("gold0", std::to_string(gold));
    platform::Prefs::SetString("username0", "Watcher");
    platform::Prefs::SetString("avatar0", "GUI_8");
    LoginResult::Load(0);
    world->Load("LobbyScene");
    world->Frame(3);
  }
  LobbyScene* Lobby() { return world->Find("LobbyScene")->GetComponent<LobbyScene>(); }
  // Taps the middle of the node and tells whether the tap could reach it: the topmost control
  // there must be the node itself or one of its parents. The hit is tested before the tap, which
  // may change the screen, and the tap is sent even when something covers the node.
  bool Tap(platform::Node* node) {
    const platform::Rect r = node->LocalRect();
    const platform::Vec2 centre = node->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2});
    platform::Selectable* hit = world->engine().HitTest(centre);
    const bool reaches = hit && (hit->node() == node || node->IsChildOf(hit->node()));
    world->engine().PushTap(centre);
    world->Frame();
    return reaches;
  }
  // Starts the video of `source` from the lobby as a player does: the free-gold button (the
  // placement's video, or the rewarded ad when the placement has none) or a mission's entry
  // (the plug-in's video).
  enum class Source { Placement, RewardedAd, Mission };
  // A failed ASSERT leaves only this helper, so the tests that use the advert check for themselves
  // that it is showing.
  void PressFor(Source source) {
    if (source != Source::Mission) {
      ASSERT_TRUE(Tap(Lobby()->btnMission));
      world->Frame(3);
      return;
    }
    ASSERT_TRUE(Tap(Lobby()->btnMissions));
    // Gives the popup half a second to open before one of its buttons is tapped.
    world->Advance(0.5);
    auto* mission = Lobby()->popupMission->GetComponent<Brivane::Popups::PopupMission>();
    platform::Node* entry = nullptr;
    for (platform::Node* item : mission->listItemVideo)
      if (item->name() == Brivane::Protocol::ItemName::ADMOD_REWARD_VIDEO) entry = item;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(Tap(entry->GetComponent<Brivane::Popups::ItemFreeCoin>()->btnWatchVideo->node()));
    world->Frame(3);
  }
  void LaunchFor(Source source) {
    Launch();
    // Set before the lobby is entered. For Mission the placement is off too, which does not matter
    // there because the video comes from the plug-in.
    platform::ads::DesktopAds::Current().config().placement.ready = source == Source::Placement;
  }
  // The normal way out, which saves the profile, then the engine goes.
  void Quit() {
    world->engine().NotifyQuit();
    world.reset();
  }
  // The game killed: the engine goes without a save.
  void Kill() { world.reset(); }

  // What the store holds for the profile, read back as the next launch reads it.
  int64_t StoredGold() {
    world.reset();
    Launch();
    LoginResult::Load(0);
    return LoginResult::gold();
  }
  // Watches the advert on show: the close button only comes at the end of the countdown.
  void WatchToTheEnd() {
    HouseAdvert* advert = HouseAdvert::Current();
    ASSERT_NE(advert, nullptr);
    ASSERT_TRUE(advert->IsShowing());
    EXPECT_TRUE(advert->countdown->activeInHierarchy());
    EXPECT_FALSE(advert->btnClose->node()->activeInHierarchy());
    // This also sends a real tap to the covered button, which must have no effect on the lobby.
    EXPECT_FALSE(Tap(Lobby()->btnMission)) << "the advert covers the lobby";
    // Stops one second short, where the countdown reads 1. The 1.1 seconds further down then pass
    // the end by a tenth, so the close button is due without depending on the exact frame.
    world->Advance(advert->countdownSeconds - 1);
    EXPECT_EQ(advert->txtCountdown->text, "1");
    EXPECT_FALSE(advert->btnClose->node()->activeInHierarchy());
    EXPECT_EQ(LoginResult::gold(), kStart);
    world->Advance(1.1);
    ASSERT_TRUE(advert->btnClose->node()->activeInHierarchy());
    ASSERT_TRUE(Tap(advert->btnClose->node()));
    world->Frame(6);
    EXPECT_FALSE(advert->IsShowing());
  }

  // Declared before world and so destroyed after it: the store is gone before its folder is.
  TempFolder folder;
  std::unique_ptr<TestWorld> world;
};

TEST_F(LobbyHouseAdvertTest, FreeGoldPlaysTheHouseAdvertToItsEndAndStoresExactly2000) {
  // Each source in turn: the placement's video first, the rewarded ad when it has none.
  for (bool placement : {true, false}) {
    SCOPED_TRACE(placement ? "placement" : "rewarded ad");
    Launch();
    platform::ads::DesktopAds::Current().config().placement.ready = placement;
    EnterLobby();
    ASSERT_TRUE(Tap(Lobby()->btnMission));
    world->Frame(3);
    WatchToTheEnd();
    EXPECT_EQ(LoginResult::gold(), kStart + FreeCoinReward::kGold);
    auto* notice = Lobby()->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
    EXPECT_TRUE(Lobby()->popupNotifi->activeInHierarchy());
    EXPECT_EQ(notice->txtContent->text, FreeCoinReward::RewardText());
    EXPECT_EQ(Lobby()->txtGold->text, "7K");
    // Comes after the checks on the screen, because it ends the world that notice and the lobby
    // belong to.
    EXPECT_EQ(StoredGold(), kStart + FreeCoinReward::kGold);
    world.reset();
  }
}

TEST_F(LobbyHouseAdvertTest, ClosingTheAdvertEarlyWithTheBackKeyPaysNothing) {
  Launch();
  EnterLobby();
  ASSERT_TRUE(Tap(Lobby()->btnMission));
  // Two seconds in, the countdown is still running, so the back key closes the advert before the
  // reward is earned.
  world->Advance(2);
  ASSERT_TRUE(HouseAdvert::Current()->IsShowing());
  world->Key(platform::Key::Back);
  world->Frame(6);
  EXPECT_FALSE(HouseAdvert::Current()->IsShowing());
  // The back key was the advert's: the lobby did not also offer to quit.
  EXPECT_FALSE(Lobby()->popupExit->activeInHierarchy());
  EXPECT_FALSE(Lobby()->popupNotifi->activeInHierarchy());
  EXPECT_EQ(LoginResult::gold(), kStart);
  EXPECT_EQ(StoredGold(), kStart);
}

TEST_F(LobbyHouseAdvertTest, TheMissionsVideoIsThePluginsAndItsRewardIsStoredAtOnce) {
  Launch();
  EnterLobby();
  // The plug-in's object exists and is registered once the lobby is up; the mission's video
  // depends on it.
  ASSERT_NE(Brivane::Core::FreeCoin::AdmodRewardVideo::Instance(), nullptr);
  EXPECT_TRUE(Brivane::Core::FreeCoin::AdmodRewardVideo::Instance()->registered());
  ASSERT_TRUE(Tap(Lobby()->btnMissions));
  world->Advance(0.5);
  auto* mission = Lobby()->popupMission->GetComponent<Brivane::Popups::PopupMission>();
  platform::Node* entry = nullptr;
  for (platform::Node* item : mission->listItemVideo)
    if (item->name() == Brivane::Protocol::ItemName::ADMOD_REWARD_VIDEO) entry = item;
  ASSERT_NE(entry, nullptr);
  auto* item = entry->GetComponent<Brivane::Popups::ItemFreeCoin>();
  ASSERT_TRUE(Tap(item->btnWatchVideo->node()));
  world->Frame(3);
  // Exactly one call shows that the mission's button went through the plug-in and not through the
  // lobby's own free-gold sources.
  EXPECT_EQ(platform::ads::DesktopAds::Current().activity().CallsOf("showRewardVideo"), 1);
  WatchToTheEnd();
  EXPECT_EQ(LoginResult::gold(), kStart + FreeCoinReward::kGold);
  EXPECT_EQ(StoredGold(), kStart + FreeCoinReward::kGold);
}

TEST_F(LobbyHouseAdvertTest, AVideoAskedForWhileTheAdvertShowsFailsAsANetworksWouldAndPaysNothing) {
  Launch();
  // Makes the first advert a rewarded ad, whose loads can be counted.
  platform::ads::DesktopAds::Current().config().placement.ready = false;
  EnterLobby();
  ASSERT_TRUE(Tap(Lobby()->btnMission));
  world->Frame(3);
  ASSERT_TRUE(HouseAdvert::Current()->IsShowing());
  // Taken while the advert is showing. The refused video must not add a load, so the one load
  // after the close brings the count to loads + 1.
  const int loads = platform::ads::DesktopAds::Current().mobile().rewardedLoads();
  // The plug-in's video finds the screen's advert taken: it answers that none is ready.
  Brivane::Core::FreeCoin::AdmodRewardVideo::Instance()->Show();
  world->Frame(6);
  auto* notice = Lobby()->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
  ASSERT_TRUE(Lobby()->popupNotifi->activeInHierarchy());
  EXPECT_EQ(notice->txtContent->text, Core::Model::Helper::GetText("video_not_ready"));
  EXPECT_EQ(LoginResult::gold(), kStart);
  // The advert already on screen plays on and pays once; the rewarded ad after it loads anew.
  WatchToTheEnd();
  EXPECT_EQ(LoginResult::gold(), kStart + FreeCoinReward::kGold);
  // The same popup now carries the reward's text in place of the refusal.
  EXPECT_EQ(notice->txtContent->text, FreeCoinReward::RewardText());
  EXPECT_EQ(platform::ads::DesktopAds::Current().mobile().rewardedLoads(), loads + 1);
}

// The stages at which the game may end while a video's advert closes.
enum class Stage { Counting, JustEarned, Closed };

// Runs 3 sources by 3 stages by 2 ways to end, 18 in all. The stored gold must be 5000 if the game
// ends while counting and 7000 at the other two stages, whether it quits normally or is killed.
TEST_F(LobbyHouseAdvertTest, QuitOrKilledAtAnyStageOfTheAdvertTheStoredGoldHoldsWhatTheScreenSaid) {
  using Source = LobbyHouseAdvertTest::Source;
  for (Source source : {Source::Placement, Source::RewardedAd, Source::Mission})
    for (Stage stage : {Stage::Counting, Stage::JustEarned, Stage::Closed})
      for (bool quit : {true, false}) {
        SCOPED_TRACE(::testing::Message()
                     << "source " << static_cast<int>(source) << ", stage "
                     << static_cast<int>(stage) << (quit ? ", quit" : ", killed"));
        LaunchFor(source);
        EnterLobby();
        PressFor(source);
        HouseAdvert* advert = HouseAdvert::Current();
        ASSERT_TRUE(advert && advert->IsShowing());
        const std::string earned = Core::Model::Helper::GetText("advert_reward_earned");
        int64_t prize = 0;
        if (stage == Stage::Counting) {
          // Half the countdown is well short of the reward; the ASSERT makes sure the label does
          // not yet promise it.
          world->Advance(advert->countdownSeconds / 2);
          ASSERT_NE(advert->txtReward->text, earned);
        } else {
          // Frame by frame up to the first that says the reward is earned.
          while (advert->txtReward->text != earned) world->Frame();
          prize = FreeCoinReward::kGold;
          if (stage == Stage::Closed) {
            ASSERT_TRUE(Tap(advert->btnClose->node()));
            world->Frame(6);
            ASSERT_TRUE(Lobby()->popupNotifi->activeInHierarchy());
          }
        }
        // Either way the world is gone after this, and advert with it.
        quit ? Quit() : Kill();
        EXPECT_EQ(StoredGold(), kStart + prize);
        // Nothing of the old run pays again in the next one.
        EnterLobby(LoginResult::gold());
        world->Advance(10);
        EXPECT_EQ(LoginResult::gold(), kStart + prize);
        world.reset();
      }
}

TEST_F(LobbyHouseAdvertTest, TheRewardTakesEffectAtTheWatchedMomentAndItsNoticeAtTheClose) {
  using Source = LobbyHouseAdvertTest::Source;
  for (Source source : {Source::Placement, Source::RewardedAd, Source::Mission}) {
    SCOPED_TRACE(static_cast<int>(source));
    LaunchFor(source);
    EnterLobby();
    PressFor(source);
    HouseAdvert* advert = HouseAdvert::Current();
    ASSERT_TRUE(advert && advert->IsShowing());
    // Two seconds past the end and still open: the gold and its label have already changed, but
    // the notice has not come up.
    world->Advance(advert->countdownSeconds + 2);
    EXPECT_EQ(LoginResult::gold(), kStart + FreeCoinReward::kGold);
    EXPECT_EQ(Lobby()->txtGold->text, "7K");
    EXPECT_FALSE(Lobby()->popupNotifi->activeInHierarchy()) << "the notice waits for the close";
    ASSERT_TRUE(Tap(advert->btnClose->node()));
    world->Frame(6);
    auto* notice = Lobby()->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
    ASSERT_TRUE(Lobby()->popupNotifi->activeInHierarchy());
    EXPECT_EQ(notice->txtContent->text, FreeCoinReward::RewardText());
    // The close has its own events, so some more time is allowed for a second payment to show up.
    world->Advance(5);
    EXPECT_EQ(LoginResult::gold(), kStart + FreeCoinReward::kGold) << "paid once";
    world.reset();
  }
}

TEST_F(LobbyHouseAdvertTest, EveryAdsModeAnswersTheFreeGoldButtonWithAnAdvertOrTheNotice) {
  struct Case {
    const char* mode;
    bool advert;
  };
  for (const Case& c :
       {Case{"all", true}, Case{"rewarded", true}, Case{"none", false}, Case{"failing", false}}) {
    for (const char* lang : {"en", "vi"}) {
      SCOPED_TRACE(::testing::Message() << c.mode << " " << lang);
      Launch();
      Core::Model::LaunchOptions::lang() = lang;
      // Replaces the whole configuration before the lobby loads its ads. Named is dereferenced at
      // once, so each mode in the table has to be a known name.
      platform::ads::DesktopAds::Current().config() =
          *platform::ads::DesktopAdsConfig::Named(c.mode);
      EnterLobby();
      // The second press shows that closing the advert or the notice leaves the button working.
      for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(Tap(Lobby()->btnMission));
        world->Frame(6);
        HouseAdvert* advert = HouseAdvert::Current();
        const bool shows = advert && advert->IsShowing();
        EXPECT_EQ(shows, c.advert);
        auto* notice = Lobby()->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
        EXPECT_EQ(Lobby()->popupNotifi->activeInHierarchy(), !c.advert);
        if (!c.advert) {
          // Looks up the text by explicit language, so a notice left in the other language fails.
          EXPECT_EQ(notice->txtContent->text,
                    Core::Model::Helper::GetText(lang, "video_not_ready"));
          ASSERT_TRUE(Tap(notice->btnSure->node()));
          world->Advance(0.5);
        } else {
          // Closes the advert before its end, which is why the gold is still kStart after both
          // presses in every mode.
          world->Key(platform::Key::Back);
          world->Frame(6);
        }
      }
      EXPECT_EQ(LoginResult::gold(), kStart);
      world.reset();
    }
  }
}

TEST_F(LobbyHouseAdvertTest, EveryRewardAtTheEdgeOfTheCapStoresTheCap) {
  // Seven below the cap, so even the smallest reward here, the gift's 30, would end 23 above it.
  constexpr int64_t kNearCap = LoginResult::kMaxGold - 7;
  for (const char* reward : {"free gold", "mission", "gift"}) {
    SCOPED_TRACE(reward);
    const std::string name = reward;
    LaunchFor(Source::RewardedAd);
    EnterLobby(kNearCap);
    if (name == "gift") {
      // Three minutes of waiting bring the gift to 30 gold, as checked below.
      world->Advance(3 * 60);
      ASSERT_TRUE(Tap(Lobby()->btnGift));
      world->Advance(0.5);
      auto* gift = Lobby()->popupGift->GetComponent<SourthCard::Popups::PopupGift>();
      ASSERT_EQ(gift->gold, 30);
      ASSERT_TRUE(Tap(gift->btnGet->node()));
    } else {
      PressFor(name == "mission" ? Source::Mission : Source::RewardedAd);
      // One second past the countdown is enough: the reward is due without closing the advert.
      world->Advance(HouseAdvert::Current()->countdownSeconds + 1);
    }
    EXPECT_EQ(LoginResult::gold(), LoginResult::kMaxGold);
    // Killed without a save on the way out, so the capped amount must have been written when it
    // was paid.
    Kill();
    EXPECT_EQ(StoredGold(), LoginResult::kMaxGold);
    world.reset();
  }
}

}  // namespace

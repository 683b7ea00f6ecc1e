/*
 * Follows a rewarded video from the tap in the lobby to the gold in the store, with preferences
 * kept in real files. The tests start a world, seed a profile, enter the lobby and start an
 * advert, which they watch out, leave early or interrupt with a second request. The payout is read
 * from the live LoginResult and again after a relaunch over the same folder. Launch must come
 * before EnterLobby, and StoredGold belongs at the end, because it destroys the world that owns
 * the lobby's nodes.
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
  // The reward brings this balance from 5000 to 7000, which the gold label shows as 7K.
  static constexpr int64_t kStart = 5000;

  // Every launch opens the same folder, so a new world finds what an earlier one stored. The new
  // world is built before the assignment drops an old one, so callers that relaunch reset the
  // pointer first and two worlds never share the folder.
  void Launch() {
    world = std::make_unique<TestWorld>(std::make_unique<platform::FilePrefsStore>(folder.path()));
    Scenes::RegisterAll(world->engine().scenes());
    Core::Model::LaunchOptions::lang() = "en";
  }
  // Overwrites the stored balance before loading it, so the second pass of a loop starts from 5000
  // again even though the first pass left more in the folder. The profile has to be loaded before
  // the scene.
  void EnterLobby() {
    platform::Prefs::SetString("gold0", std::to_string(kStart));
    platform::Prefs::SetString("username0", "Watcher");
    platform::Prefs::SetString("avatar0", "GUI_8");
    LoginResult::Load(0);
    world->Load("LobbyScene");
    world->Frame(3);
  }
  LobbyScene* Lobby() { return world->Find("LobbyScene")->GetComponent<LobbyScene>(); }
  // Presses the centre of the node and tells whether the press could reach it. The hit test runs
  // before the tap, since the tap may change what lies there. A hit on the node itself or on a
  // parent of it counts. The tap is sent even when something else covers the node, so false does
  // not mean that nothing was pressed.
  bool Tap(platform::Node* node) {
    const platform::Rect r = node->LocalRect();
    const platform::Vec2 centre = node->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2});
    platform::Selectable* hit = world->engine().HitTest(centre);
    const bool reaches = hit && (hit->node() == node || node->IsChildOf(hit->node()));
    world->engine().PushTap(centre);
    world->Frame();
    return reaches;
  }
  // What the store holds for the profile, read back as the next launch reads it.
  int64_t StoredGold() {
    // The running world goes first, so the balance can only come from the files. Pointers to nodes
    // or popups taken before this call are dangling after it.
    world.reset();
    Launch();
    LoginResult::Load(0);
    return LoginResult::gold();
  }
  // Watches the advert on show: the close button only comes at the end of the countdown.
  void WatchToTheEnd() {
    // Expects an advert on screen and a balance still at kStart. A failed ASSERT here leaves only
    // this helper, and the calling test runs on.
    HouseAdvert* advert = HouseAdvert::Current();
    ASSERT_NE(advert, nullptr);
    ASSERT_TRUE(advert->IsShowing());
    EXPECT_TRUE(advert->countdown->activeInHierarchy());
    EXPECT_FALSE(advert->btnClose->node()->activeInHierarchy());
    EXPECT_FALSE(Tap(Lobby()->btnMission)) << "the advert covers the lobby";
    // One second short of the full countdown, the label must read 1 and the close button must
    // still be hidden.
    world->Advance(advert->countdownSeconds - 1);
    EXPECT_EQ(advert->txtCountdown->text, "1");
    EXPECT_FALSE(advert->btnClose->node()->activeInHierarchy());
    EXPECT_EQ(LoginResult::gold(), kStart);
    // The extra tenth of a second carries the countdown past zero despite rounding in the frame
    // times.
    world->Advance(1.1);
    ASSERT_TRUE(advert->btnClose->node()->activeInHierarchy());
    ASSERT_TRUE(Tap(advert->btnClose->node()));
    // The callers check the reward straight after this, so the close gets a few frames to run
    // through.
    world->Frame(6);
    EXPECT_FALSE(advert->IsShowing());
  }

  TempFolder folder;
  // Declared after the folder and so destroyed before it: the store's files outlast the world that
  // uses them.
  std::unique_ptr<TestWorld> world;
};

// Runs the whole path once per video source. The balance, the notice, the lobby's label and the
// stored value must all agree on a single reward.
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
    // This check comes last in the pass because it replaces the world that the lobby and the
    // notice belong to.
    EXPECT_EQ(StoredGold(), kStart + FreeCoinReward::kGold);
    world.reset();
  }
}

// Leaves two seconds into the countdown, before the close button has come up. Neither the live
// balance nor the stored one may move.
TEST_F(LobbyHouseAdvertTest, ClosingTheAdvertEarlyWithTheBackKeyPaysNothing) {
  Launch();
  EnterLobby();
  ASSERT_TRUE(Tap(Lobby()->btnMission));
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

// Reaches the advert through the missions popup and not through the free gold button, and expects
// the same payout from it.
TEST_F(LobbyHouseAdvertTest, TheMissionsVideoIsThePluginsAndItsRewardIsStoredAtOnce) {
  Launch();
  EnterLobby();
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
  // Exactly one call shows that a single tap asked the plug-in for one video.
  EXPECT_EQ(platform::ads::DesktopAds::Current().activity().CallsOf("showRewardVideo"), 1);
  WatchToTheEnd();
  EXPECT_EQ(LoginResult::gold(), kStart + FreeCoinReward::kGold);
  EXPECT_EQ(StoredGold(), kStart + FreeCoinReward::kGold);
}

TEST_F(LobbyHouseAdvertTest, AVideoAskedForWhileTheAdvertShowsFailsAsANetworksWouldAndPaysNothing) {
  Launch();
  platform::ads::DesktopAds::Current().config().placement.ready = false;
  EnterLobby();
  ASSERT_TRUE(Tap(Lobby()->btnMission));
  world->Frame(3);
  ASSERT_TRUE(HouseAdvert::Current()->IsShowing());
  // Counted while the first advert is on screen, so the rise of one at the end covers just what is
  // loaded from here on.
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
  // One reward makes 7000; had the refused request paid as well, this would be 9000.
  EXPECT_EQ(LoginResult::gold(), kStart + FreeCoinReward::kGold);
  // The same notice that said no video was ready now carries the reward's text.
  EXPECT_EQ(notice->txtContent->text, FreeCoinReward::RewardText());
  EXPECT_EQ(platform::ads::DesktopAds::Current().mobile().rewardedLoads(), loads + 1);
}

}  // namespace

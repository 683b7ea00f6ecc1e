#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BrivaneCore/Config/GameStatic.h"
#include "TableFixture.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Prefs.h"

namespace {

using Brivane::Config::GameStatic;
using TaiXiu::Game::DoorUtil;

class TableChipsTest : public TableFixture {
 protected:
  // Which selector chips show the ring.
  std::string Rings() const {
    std::string rings;
    for (int i = 0; i < 6; ++i) rings += world->Find(Chip(i) + "/Ring")->activeSelf() ? '1' : '0';
    return rings;
  }
  // A stored profile, which the table loads as it opens.
  static void StoreProfile(int64_t gold) {
    Protocol::LoginResult::userName() = "Tester";
    Protocol::LoginResult::pathAvatar() = "GUI_7";
    Protocol::LoginResult::ResetGold(gold);
    Protocol::LoginResult::Save(0);
  }
  int64_t StoredGold() const { return std::stoll(platform::Prefs::GetString("gold0", "-1")); }
  // The gold as the store holds it, flushed: what a killed process finds on the next start.
  int64_t FlushedGold() const {
    const auto& saved = world->store().Saved();
    const auto it = saved.find("gold0");
    return it == saved.end() ? -1 : std::stoll(std::get<std::string>(it->second));
  }
};

TEST_F(TableChipsTest, TheChipPickedIsWhatBetsUseAndTheRingFollowsIt) {
  StoreProfile(10'000'000);
  Open();
  world->Frame();
  EXPECT_EQ(Rings(), "100000");
  RunToWindow();

  ASSERT_TRUE(world->Tap(Chip(3)));
  EXPECT_EQ(Rings(), "000100");
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kSmall)));
  EXPECT_EQ(Door(DoorUtil::kSmall)->GetGoldUserBet(0), 5000);

  world->Key(platform::Key::Num6);  // keys 1 to 6 pick as the buttons do
  world->Frame();
  EXPECT_EQ(Rings(), "000001");
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kSmall)));
  EXPECT_EQ(Door(DoorUtil::kSmall)->GetGoldUserBet(0), 1'005'000);
  EXPECT_EQ(Protocol::LoginResult::gold(), 10'000'000 - 1'005'000);

  // A later visit to a table keeps the chip, and the ring shows it from the start.
  ASSERT_TRUE(world->Tap(Chip(2)));
  Open();
  world->Frame();
  EXPECT_EQ(Rings(), "001000");
  RunToWindow();
  const int64_t gold = Protocol::LoginResult::gold();
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kBig)));
  EXPECT_EQ(Door(DoorUtil::kBig)->GetGoldUserBet(0), 1000);
  EXPECT_EQ(Protocol::LoginResult::gold(), gold - 1000);
}

TEST_F(TableChipsTest, GoldAtTheTableReachesTheStoreWhenTheAppIsHiddenAndWhenItQuits) {
  StoreProfile(50'000);
  Open();
  RunToWindow();
  ASSERT_TRUE(world->Tap(Chip(2)));
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kBig)));
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::FaceDoor(3))));
  EXPECT_EQ(StoredGold(), 50'000);  // nothing is written for every bet

  world->engine().SetPaused(true);
  EXPECT_EQ(StoredGold(), 48'000);
  world->engine().SetPaused(false);

  // Past the settlement: what was won or lost is stored when the app quits.
  bool settled = false;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
  RunToWindow();
  ASSERT_TRUE(settled);
  world->engine().NotifyQuit();
  EXPECT_EQ(StoredGold(), Protocol::LoginResult::gold());
}

// A kill at any moment after the window closes keeps the stakes taken, and after the settlement
// keeps what it paid: neither a lost game nor a win is undone by a crash.
TEST_F(TableChipsTest, TheStakesAreStoredWhenTheWindowClosesAndTheResultAfterEachSettlement) {
  StoreProfile(50'000);
  Open();
  RunToWindow();
  ASSERT_TRUE(world->Tap(Chip(2)));  // 1,000
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kBig)));
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kSmall)));
  game->round().SetDice(2, 5, 6);  // big wins 2,000
  ASSERT_TRUE(RunUntil([] { return !GameStatic::isStartGame(); }, 20));
  world->Frame();
  EXPECT_EQ(FlushedGold(), 48'000) << "the window closed with 2,000 staked";

  bool settled = false;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
  ASSERT_TRUE(RunUntil([&] { return settled; }, 30));
  EXPECT_EQ(Protocol::LoginResult::gold(), 50'000);
  EXPECT_EQ(FlushedGold(), 50'000) << "the settlement paid 2,000 back";
}

// Leaving ends the human seat's game at once: a bet still on the board is forfeited, and no
// settlement during the loading bar pays gold the store never sees.
TEST_F(TableChipsTest, LeavingWithABetOnTheBoardStoresWhatTheLobbyShows) {
  StoreProfile(50'000);
  Open();
  RunToWindow();
  ASSERT_TRUE(world->Tap(Chip(2)));
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kBig)));
  game->round().SetDice(2, 5, 6);  // the bet would win
  // Leave while the chips gather at the dealer, a moment before the settlement.
  ASSERT_TRUE(RunUntil([&] { return game->bgOpentTimer->activeSelf(); }, 30));
  world->Advance(11.5);
  ASSERT_TRUE(world->Tap("Hud/BtnExit"));
  world->Advance(0.5);
  ASSERT_TRUE(world->Tap("Popups/PopupExitGameHolder/PopupExitGame/BtnOk"));
  ASSERT_TRUE(RunUntil([&] { return world->Find("StandInLobby") != nullptr; }, 10));
  EXPECT_EQ(Protocol::LoginResult::gold(), 49'000);
  EXPECT_EQ(FlushedGold(), 49'000);
}

}  // namespace

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BrivaneCore/Config/GameStatic.h"
#include "TableFixture.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "platform/Prefs.h"

namespace {

using Brivane::Config::GameStatic;
using TaiXiu::Game::DoorUtil;

class TableChipsTest : public TableFixture {
 protected:
  static std::string Chip(int i) { return "Hud/ChipSelector/Chip_" + std::to_string(i); }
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
    Protocol::LoginResult::gold() = gold;
    Protocol::LoginResult::Save(0);
  }
  int64_t StoredGold() const { return std::stoll(platform::Prefs::GetString("gold0", "-1")); }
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
  game->_callbackSettled = [&](const std::map<int, int64_t>&) { settled = true; };
  RunToWindow();
  ASSERT_TRUE(settled);
  world->engine().NotifyQuit();
  EXPECT_EQ(StoredGold(), Protocol::LoginResult::gold());
}

}  // namespace

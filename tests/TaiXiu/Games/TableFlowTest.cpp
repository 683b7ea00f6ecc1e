#include <map>

#include "TableFixture.h"
#include "TaiXiu/Games/GoldLedger.h"
#include "TaiXiu/Games/Round.h"
#include "TaiXiu/Object/BatDia.h"
#include "TaiXiu/Object/DoorUtil.h"

namespace {

using TaiXiu::Game::DoorUtil;
using TaiXiu::Game::GoldLedger;
using TaiXiu::Game::Round;

class TableFlowTest : public TableFixture {};

// The settlement pays the game that was revealed, with its own dice, and only once, however
// often it is asked.
TEST_F(TableFlowTest, OnlyTheRevealedGameIsSettledAndOnlyOnce) {
  Open();
  RunToWindow();
  const int64_t gold = Protocol::LoginResult::gold();
  ASSERT_TRUE(world->Tap(Chip(1)));  // 100
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kBig)));
  EXPECT_EQ(Protocol::LoginResult::gold(), gold - 100);
  game->round().SetDice(2, 5, 6);  // big wins 200
  int settlements = 0;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { ++settlements; });
  ASSERT_TRUE(RunUntil([&] { return game->round().phase() == Round::Phase::Revealed; }, 40));
  game->SendResult(1, 1, 1);
  EXPECT_EQ(settlements, 0) << "dice that were not shown settle nothing";
  EXPECT_EQ(Protocol::LoginResult::gold(), gold - 100);

  ASSERT_TRUE(RunUntil([&] { return settlements > 0; }, 20));
  EXPECT_EQ(Protocol::LoginResult::gold(), gold - 100 + 200);
  game->SendResult(2, 5, 6);
  EXPECT_EQ(settlements, 1);
  EXPECT_EQ(Protocol::LoginResult::gold(), gold - 100 + 200);
}

// The gold ledger listens beside anyone else: neither takes the other's place.
TEST_F(TableFlowTest, TheLedgerAndAnotherListenerBothHearEveryGame) {
  Open();
  int starts = 0;
  int settlements = 0;
  platform::Subscription onStart = game->_callbackGameStart.Subscribe([&] { ++starts; });
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { ++settlements; });
  GoldLedger ledger(game);
  ASSERT_TRUE(RunUntil(
      [&] {
        ledger.Poll();
        return settlements == 2;
      },
      120));
  EXPECT_EQ(ledger.games(), 2);
  EXPECT_EQ(ledger.violations(), 0) << (ledger.problems().empty() ? "" : ledger.problems()[0]);
  EXPECT_GE(starts, 2);
}

// The bowl's one callback goes by where the game stands: a lift at the wrong moment opens no
// window and reveals nothing.
TEST_F(TableFlowTest, TheBowlEndsOnlyTheStepTheGameIsIn) {
  Open();
  RunToWindow();
  ASSERT_TRUE(game->round().BetsOpen());
  game->Bowl()->_callBack();
  EXPECT_TRUE(game->round().BetsOpen()) << "the bowl's end during the window changes nothing";
  EXPECT_TRUE(game->round().WinningDoors().empty());
}

}  // namespace

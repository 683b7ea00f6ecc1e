/*
 * Checks the round's bookkeeping without a table: bets are gathered per door and seat, dice are
 * set, Reveal fixes the winners and Settle turns them into one amount per seat. That order
 * matters, since setting dice leaves no winners until the next reveal.
 */
#include <gtest/gtest.h>

#include "TaiXiu/Games/Round.h"

using TaiXiu::Game::DoorUtil;
using TaiXiu::Game::Round;

namespace {

TEST(Round, KeepsEverySeatsBetsByDoorAndRefusesWhatIsNotABet) {
  Round round;
  EXPECT_TRUE(round.PlaceBet(DoorUtil::kBig, 0, 100));
  EXPECT_TRUE(round.PlaceBet(DoorUtil::kBig, 0, 10));
  EXPECT_TRUE(round.PlaceBet(DoorUtil::kBig, 3, 5000));
  EXPECT_TRUE(round.PlaceBet(DoorUtil::FaceDoor(6), 3, 1000));
  // Doors just outside both ends of the range, and stakes of zero or less; the sums below show
  // that none of them left a trace.
  for (const auto& [door, gold] : {std::pair{-1, 10},
                                   {DoorUtil::kDoorCount, 10},
                                   {DoorUtil::kSmall, 0},
                                   {DoorUtil::kSmall, -10}})
    EXPECT_FALSE(round.PlaceBet(door, 0, gold)) << door << " " << gold;

  EXPECT_EQ(round.BetOf(DoorUtil::kBig, 0), 110);
  EXPECT_EQ(round.DoorTotal(DoorUtil::kBig), 5110);
  EXPECT_EQ(round.StakesOf(3), 6000);
  EXPECT_EQ(round.StakesOf(0), 110);
  EXPECT_EQ(round.DoorTotal(DoorUtil::kSmall), 0);
  // An unknown door gives an empty set of bets, not an error.
  EXPECT_TRUE(round.BetsOn(DoorUtil::kDoorCount).empty());

  round.Clear();
  EXPECT_EQ(round.StakesOf(3), 0);
  EXPECT_EQ(round.DoorTotal(DoorUtil::kBig), 0);
}

// Dice 2-5-6: big and total 13 win. Seat 0 bet 100 on big and 50 on 13, seat 2 only lost,
// seat 9 is not at a table of seven.
TEST(Round, SettlesFromTheRevealedDiceOnly) {
  Round round;
  round.PlaceBet(DoorUtil::kBig, 0, 100);
  round.PlaceBet(DoorUtil::TotalDoor(13), 0, 50);
  round.PlaceBet(DoorUtil::kSmall, 0, 100);
  round.PlaceBet(DoorUtil::kSmall, 2, 1000);
  round.PlaceBet(DoorUtil::FaceDoor(1), 2, 10);
  round.PlaceBet(DoorUtil::kBig, 9, 10);
  round.SetDice(2, 5, 6);
  EXPECT_TRUE(round.WinningDoors().empty()) << "nothing wins before the reveal";

  EXPECT_EQ(round.Reveal(), DoorUtil::CalculationResults(2, 5, 6));
  EXPECT_EQ(round.Total(), 13);
  EXPECT_TRUE(round.Wins(DoorUtil::kBig));
  EXPECT_FALSE(round.Wins(DoorUtil::kSmall));
  const auto amounts = round.Settle(7);
  // Seat 0's lost 100 on small is not deducted from its 650; seat 2, with no win, gets its lost
  // stakes as a negative amount.
  EXPECT_EQ(amounts, (std::map<int, int64_t>{{0, 200 + 50 * 9}, {2, -1010}}));

  round.SetDice(1, 1, 1);
  EXPECT_TRUE(round.WinningDoors().empty()) << "new dice forget the old winners";
}

}  // namespace

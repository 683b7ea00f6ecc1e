/*
 * Drives Round directly, with no table around it, from placed bets to payout. Bets are held per
 * door and seat, dice count for nothing until Reveal, and Settle then turns the winning doors into
 * one amount per seat. A seat may have a Purse attached, which Round debits when a bet is placed,
 * credits when it is taken back and notifies at settlement. Seats without a purse can still bet,
 * so the first tests check the sums alone.
 */
#include <gtest/gtest.h>

#include <vector>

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
  // The doors lie just outside the valid range on either side, and the amounts are zero and
  // negative. A refusal must leave no trace, which the totals below confirm.
  for (const auto& [door, gold] : {std::pair{-1, 10},
                                   {DoorUtil::kDoorCount, 10},
                                   {DoorUtil::kSmall, 0},
                                   {DoorUtil::kSmall, -10}})
    EXPECT_FALSE(round.PlaceBet(door, 0, gold)) << door << " " << gold;

  EXPECT_EQ(round.BetOf(DoorUtil::kBig, 0), 110);
  EXPECT_EQ(round.DoorTotal(DoorUtil::kBig), 5110);
  // Stakes add up across doors: 5,000 on big plus 1,000 on face 6.
  EXPECT_EQ(round.StakesOf(3), 6000);
  EXPECT_EQ(round.StakesOf(0), 110);
  EXPECT_EQ(round.DoorTotal(DoorUtil::kSmall), 0);
  // An invalid door reads as one without bets.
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
  // A seat with a win gets its gross payout, stake included, and its lost bets are not deducted:
  // seat 0 gets 650 although it lost 100 on small. A seat that won nothing gets its stakes as a
  // negative, 1,000 + 10.
  EXPECT_EQ(amounts, (std::map<int, int64_t>{{0, 200 + 50 * 9}, {2, -1010}}));

  round.SetDice(1, 1, 1);
  EXPECT_TRUE(round.WinningDoors().empty()) << "new dice forget the old winners";
}

}  // namespace

namespace {

// A seat's gold as the round sees it, with what the round handed it.
class FakePurse : public Round::Purse {
 public:
  explicit FakePurse(int64_t gold) : gold(gold) {}
  bool TakeStake(int64_t stake) override {
    if (stake > gold) return false;
    gold -= stake;
    return true;
  }
  void GiveBackStake(int64_t stake) override { gold += stake; }
  void Settled(int64_t amount) override {
    settlements.push_back(amount);
    // A loss is only recorded, because the stake already left the purse when the bet was placed;
    // subtracting it here would charge it twice.
    if (amount > 0) gold += amount;
  }
  int64_t gold;
  std::vector<int64_t> settlements;
};

TEST(Round, ABetTakesTheSeatsGoldOrNothingAndATakenBackBetGivesItBack) {
  Round round;
  FakePurse purse(150);
  round.SetPurse(0, &purse);
  EXPECT_TRUE(round.PlaceBet(DoorUtil::kBig, 0, 100));
  EXPECT_EQ(purse.gold, 50);
  EXPECT_FALSE(round.PlaceBet(DoorUtil::kSmall, 0, 60)) << "more than the seat holds";
  EXPECT_EQ(round.BetOf(DoorUtil::kSmall, 0), 0);
  EXPECT_EQ(purse.gold, 50);
  EXPECT_FALSE(round.PlaceBet(-1, 0, 10)) << "a door off the board takes no gold";
  EXPECT_EQ(purse.gold, 50);

  // Taking back more than the 100 on the door fails as a whole, with no partial return.
  EXPECT_FALSE(round.TakeBet(DoorUtil::kBig, 0, 101));
  EXPECT_EQ(purse.gold, 50);
  EXPECT_TRUE(round.TakeBet(DoorUtil::kBig, 0, 40));
  EXPECT_EQ(purse.gold, 90);
  EXPECT_EQ(round.StakesOf(0), 60);
}

TEST(Round, PaysTheRevealedGameOnceAndNothingBeforeTheReveal) {
  Round round;
  FakePurse winner(1000);
  FakePurse loser(1000);
  round.SetPurse(0, &winner);
  round.SetPurse(2, &loser);
  round.OpenBets();
  round.PlaceBet(DoorUtil::kBig, 0, 100);
  round.PlaceBet(DoorUtil::kSmall, 2, 300);
  round.CloseBets();
  round.SetDice(2, 5, 6);
  // This early call must not use up the one settlement, since the same game is still paid after
  // the reveal.
  EXPECT_TRUE(round.Settle(7).empty()) << "dice under the bowl are not settled";
  EXPECT_TRUE(winner.settlements.empty());

  round.Reveal();
  EXPECT_EQ(round.phase(), Round::Phase::Revealed);
  EXPECT_EQ(round.Settle(7), (std::map<int, int64_t>{{0, 200}, {2, -300}}));
  // The stake of 100 left at the bet, and the 200 paid includes it, so the net gain is 100.
  EXPECT_EQ(winner.gold, 900 + 200);
  EXPECT_EQ(loser.gold, 700);
  EXPECT_TRUE(round.settled());

  // Revealing again does not make the game payable again.
  round.Reveal();
  EXPECT_TRUE(round.Settle(7).empty()) << "a settled game is paid once";
  EXPECT_EQ(winner.settlements, std::vector<int64_t>{200});
  EXPECT_EQ(loser.settlements, std::vector<int64_t>{-300});
}

TEST(Round, GoesFromWaitingThroughTheWindowAndALeftTableOpensNoMore) {
  Round round;
  EXPECT_EQ(round.phase(), Round::Phase::Waiting);
  EXPECT_FALSE(round.BetsOpen());
  round.OpenBets();
  EXPECT_TRUE(round.BetsOpen());
  round.CloseBets();
  EXPECT_EQ(round.phase(), Round::Phase::Closed);
  round.OpenBets();
  round.Leave();
  EXPECT_FALSE(round.BetsOpen()) << "leaving closes the window";
  // Clear resets the phase but keeps the left flag, so the later OpenBets has no effect.
  round.Clear();
  EXPECT_EQ(round.phase(), Round::Phase::Waiting);
  EXPECT_TRUE(round.left()) << "a new game does not bring the player back";
  round.OpenBets();
  EXPECT_FALSE(round.BetsOpen());
}

}  // namespace

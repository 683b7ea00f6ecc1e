// Gold sums at the edge of 64 bits stop at the largest amount instead of wrapping around (which,
// in a sanitized build, ends the program).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "Protocol/LoginResult.h"
#include "TableFixture.h"
#include "TaiXiu/Games/Round.h"
#include "TaiXiu/Object/DoorUtil.h"

namespace {

using TaiXiu::Game::DoorUtil;
using TaiXiu::Game::Round;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(GoldOverflow, PayoutsAndSettlementsStopAtTheLargestAmount) {
  struct Case {
    int door;
    int64_t bet;
    int64_t paid;
  };
  const Case payouts[] = {
      {DoorUtil::kBig, kMax / 2, kMax - 1},
      {DoorUtil::kBig, kMax / 2 + 1, kMax},
      {DoorUtil::TripleDoor(1), kMax / 50, kMax},
      {DoorUtil::TripleDoor(1), kMax / 51, kMax / 51 * 51},
      {DoorUtil::kAnyTriple, kMax, kMax},
      {DoorUtil::TripleDoor(1), 1000, 51000},
  };
  for (const Case& c : payouts)
    EXPECT_EQ(DoorUtil::Payout(c.door, c.bet), c.paid) << "door " << c.door << " bet " << c.bet;

  // Dice 1-1-1: the triples and face 1 win; big, small and the totals lose. Each payout of seat 0
  // fits, their sum does not.
  std::vector<std::map<int, int64_t>> bets(DoorUtil::kDoorCount);
  bets[DoorUtil::kSmall][0] = kMax / 2;
  bets[DoorUtil::FaceDoor(1)][0] = kMax / 2;
  bets[DoorUtil::kAnyTriple][0] = 1;
  bets[DoorUtil::kBig][1] = kMax;
  bets[DoorUtil::TotalDoor(4)][1] = kMax;
  const auto amounts = DoorUtil::SendResult(DoorUtil::CalculationResults(1, 1, 1), bets, 7);
  EXPECT_EQ(amounts.at(0), kMax);
  EXPECT_EQ(amounts.at(1), -kMax);
}

TEST(GoldOverflow, BetsOnARoundStopAtTheLargestAmount) {
  Round round;
  ASSERT_TRUE(round.PlaceBet(DoorUtil::kBig, 0, kMax / 2 + 1));
  ASSERT_TRUE(round.PlaceBet(DoorUtil::kBig, 0, kMax / 2 + 1));
  ASSERT_TRUE(round.PlaceBet(DoorUtil::kBig, 1, kMax));
  ASSERT_TRUE(round.PlaceBet(DoorUtil::kSmall, 0, kMax));
  EXPECT_EQ(round.BetOf(DoorUtil::kBig, 0), kMax);
  EXPECT_EQ(round.DoorTotal(DoorUtil::kBig), kMax);
  EXPECT_EQ(round.StakesOf(0), kMax);
  round.SetDice(6, 6, 5);
  round.Reveal();
  EXPECT_EQ(round.Settle(7).at(0), kMax);
}

class GoldOverflowAtTheTable : public TableFixture {};

TEST_F(GoldOverflowAtTheTable, AWinOnTopOfTheLargestGoldStaysTheLargest) {
  using Brivane::Protocol::LoginResult;
  Open();
  // A computer seat stops at 64 bits; the human seat plays the profile, which stops at its cap.
  Seat(3)->SetGold(kMax - 10);
  Seat(3)->Win(1000);
  EXPECT_EQ(Seat(3)->Gold(), kMax);
  LoginResult::ResetGold(LoginResult::kMaxGold - 10);
  Seat(0)->Win(1000);
  EXPECT_EQ(Seat(0)->Gold(), LoginResult::kMaxGold);
  EXPECT_EQ(LoginResult::gold(), LoginResult::kMaxGold);
}

TEST_F(GoldOverflowAtTheTable, TheHumanSeatsGoldChangesOnlyByItsRules) {
  using Brivane::Protocol::LoginResult;
  Open();
  LoginResult::ResetGold(500);
  Seat(0)->SetGold(9'999);
  EXPECT_EQ(LoginResult::gold(), 500) << "only a computer seat's gold is put in place";
  EXPECT_FALSE(Seat(0)->TakeGold(501));
  EXPECT_FALSE(Seat(0)->TakeGold(-1));
  EXPECT_EQ(Seat(0)->AddGold(-1), 0);
  EXPECT_EQ(LoginResult::gold(), 500);
  EXPECT_TRUE(Seat(0)->TakeGold(500));
  EXPECT_EQ(LoginResult::gold(), 0);
  for (int seat : {0, 3}) {
    Seat(seat)->SetGold(100);
    EXPECT_FALSE(Seat(seat)->TakeGold(101)) << seat;
    EXPECT_EQ(Seat(seat)->AddGold(25), 25) << seat;
  }
}

}  // namespace

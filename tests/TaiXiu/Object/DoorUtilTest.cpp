#include "TaiXiu/Object/DoorUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using TaiXiu::Game::DoorUtil;

namespace {

struct DiceCase {
  int d1, d2, d3;
  std::vector<int> doors;
};

// Test names show the throw as 3_3_5, failure messages as 3-3-5.
std::string ThrowName(const DiceCase& c) {
  return std::to_string(c.d1) + "_" + std::to_string(c.d2) + "_" + std::to_string(c.d3);
}
void PrintTo(const DiceCase& c, std::ostream* os) { *os << c.d1 << "-" << c.d2 << "-" << c.d3; }

class WinningDoors : public testing::TestWithParam<DiceCase> {};

TEST_P(WinningDoors, AreListedInBoardOrder) {
  const DiceCase& c = GetParam();
  EXPECT_EQ(DoorUtil::CalculationResults(c.d1, c.d2, c.d3), c.doors);
}

INSTANTIATE_TEST_SUITE_P(
    DiceCases, WinningDoors,
    testing::Values(DiceCase{1, 1, 1, {8, 1, 23}},           // no big, small or total
                    DiceCase{6, 6, 6, {8, 6, 28}},           // no big, small or total
                    DiceCase{2, 2, 2, {7, 8, 2, 24, 11}},    // small survives a triple
                    DiceCase{4, 4, 4, {0, 8, 4, 26, 17}},    // big survives a triple
                    DiceCase{3, 3, 5, {0, 25, 27, 16}},      // a pair lights its face once
                    DiceCase{1, 2, 3, {7, 23, 24, 25, 11}},  // three faces
                    DiceCase{1, 4, 5, {7, 23, 26, 27, 15}},  // 10 is small
                    DiceCase{5, 5, 1, {0, 23, 27, 16}},      // 11 is big
                    DiceCase{2, 5, 6, {0, 24, 27, 28, 18}},  // faces from 1 up, total last
                    DiceCase{6, 5, 6, {0, 27, 28, 22}}),     // 17 is the last total
    [](const testing::TestParamInfo<DiceCase>& info) { return ThrowName(info.param); });

TEST(WinningDoors, EveryThrowLightsThreeToFiveDistinctDoors) {
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b)
      for (int c = 1; c <= 6; ++c) {
        auto doors = DoorUtil::CalculationResults(a, b, c);
        EXPECT_GE(doors.size(), 3u);
        EXPECT_LE(doors.size(), 5u);
        std::sort(doors.begin(), doors.end());
        EXPECT_EQ(std::adjacent_find(doors.begin(), doors.end()), doors.end());
      }
}

TEST(PayoutTable, PaysStakeTimesOnePlusMultiplier) {
  // What each door pays for a bet of 1, by door index.
  const int64_t paidForOne[DoorUtil::kDoorCount] = {2,  51, 51, 51, 51, 51, 51, 2, 25, 51,
                                                    19, 15, 13, 9,  7,  7,  7,  7, 9,  13,
                                                    15, 19, 51, 2,  2,  2,  2,  2, 2};
  for (int door = 0; door < DoorUtil::kDoorCount; ++door)
    EXPECT_EQ(DoorUtil::Payout(door, 1), paidForOne[door]) << "door " << door;
  EXPECT_EQ(DoorUtil::Payout(DoorUtil::kAnyTriple, 1000), 25000);
  EXPECT_EQ(DoorUtil::Payout(DoorUtil::TripleDoor(3), 1000), 51000);
}

// Bets of the worked example: dice 2-5-6 win doors 0, 24, 27, 28 and 18.
TEST(Settlement, WorkedExample) {
  std::vector<std::map<int, int64_t>> bets(DoorUtil::kDoorCount);
  bets[0][0] = 100;   // seat 0: big
  bets[18][0] = 50;   // seat 0: total 13
  bets[7][1] = 100;   // seat 1: small only
  bets[27][2] = 100;  // seat 2: face 5 ...
  bets[7][2] = 1000;  // ... and small
  const auto amounts = DoorUtil::SendResult(DoorUtil::CalculationResults(2, 5, 6), bets, 7);
  // Seat 2's 1,000 on small left its gold when it bet; its winning face is still paid.
  EXPECT_EQ(amounts, (std::map<int, int64_t>{{0, 650}, {1, -100}, {2, 200}}));
}

TEST(Settlement, AddsDoorsTogetherAndSkipsSeatsThatDidNotBet) {
  std::vector<std::map<int, int64_t>> bets(DoorUtil::kDoorCount);
  // Dice 3-3-3: any triple and triple 3 both win, the face 3 pays once.
  bets[DoorUtil::kAnyTriple][3] = 1000;
  bets[DoorUtil::TripleDoor(3)][3] = 1000;
  bets[DoorUtil::FaceDoor(3)][3] = 100;
  bets[DoorUtil::kBig][3] = 500;
  // Seat 4 wins one door and loses two: paid its winning door alone.
  bets[DoorUtil::FaceDoor(3)][4] = 10;
  bets[DoorUtil::FaceDoor(1)][4] = 20;
  bets[DoorUtil::kBig][4] = 20;
  // Seat 5 loses on two doors: told the sum of both.
  bets[DoorUtil::FaceDoor(1)][5] = 20;
  bets[DoorUtil::kBig][5] = 30;
  // Seat 9 is beyond the table's seats and is not settled.
  bets[DoorUtil::kAnyTriple][9] = 10;
  const auto amounts = DoorUtil::SendResult(DoorUtil::CalculationResults(3, 3, 3), bets, 7);
  EXPECT_EQ(amounts, (std::map<int, int64_t>{{3, 25000 + 51000 + 200}, {4, 20}, {5, -50}}));
}

}  // namespace

#include "TaiXiu/Games/DoorOdds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TaiXiu/Games/DoorReturns.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "support/TestWorld.h"

using TaiXiu::Game::DoorOdds;
using TaiXiu::Game::DoorUtil;

TEST(DoorOdds, WinningThrowsOfEveryKindOfDoor) {
  struct Case {
    int door;
    int throws;
  };
  // Counted by hand: big and small win on every total of their half but 3 and 18, triples
  // included; a total of t has as many throws as the three-dice table says; a face shows on
  // 216 - 125 throws.
  const Case cases[] = {
      {DoorUtil::kBig, 107},         {DoorUtil::kSmall, 107},       {DoorUtil::kAnyTriple, 6},
      {DoorUtil::TripleDoor(1), 1},  {DoorUtil::TripleDoor(6), 1},  {DoorUtil::TotalDoor(4), 3},
      {DoorUtil::TotalDoor(5), 6},   {DoorUtil::TotalDoor(6), 10},  {DoorUtil::TotalDoor(7), 15},
      {DoorUtil::TotalDoor(8), 21},  {DoorUtil::TotalDoor(9), 25},  {DoorUtil::TotalDoor(10), 27},
      {DoorUtil::TotalDoor(11), 27}, {DoorUtil::TotalDoor(14), 15}, {DoorUtil::TotalDoor(17), 3},
      {DoorUtil::FaceDoor(1), 91},   {DoorUtil::FaceDoor(6), 91},
  };
  for (const Case& c : cases) EXPECT_EQ(DoorOdds::WinningThrows(c.door), c.throws) << c.door;
}

TEST(DoorOdds, AgreeWithTheDoorsTheTableLightsOnEveryThrow) {
  int lit[DoorUtil::kDoorCount] = {};
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b)
      for (int c = 1; c <= 6; ++c)
        for (int door : DoorUtil::CalculationResults(a, b, c)) ++lit[door];
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) EXPECT_EQ(lit[d], DoorOdds::WinningThrows(d)) << d;
}

TEST(DoorOdds, ExactReturnsOfThePayoutTable) {
  EXPECT_NEAR(DoorOdds::ExactReturn(DoorUtil::kBig), 214.0 / 216, 1e-12);
  EXPECT_NEAR(DoorOdds::ExactReturn(DoorUtil::kAnyTriple), 150.0 / 216, 1e-12);
  EXPECT_NEAR(DoorOdds::ExactReturn(DoorUtil::TripleDoor(3)), 51.0 / 216, 1e-12);
  EXPECT_NEAR(DoorOdds::ExactReturn(DoorUtil::TotalDoor(9)), 25.0 * 7 / 216, 1e-12);
  EXPECT_NEAR(DoorOdds::ExactReturn(DoorUtil::FaceDoor(2)), 182.0 / 216, 1e-12);
  EXPECT_EQ(DoorOdds::ExactReturn(-1), 0);
  EXPECT_EQ(DoorOdds::ExactReturn(DoorUtil::kDoorCount), 0);
}

TEST(DoorOdds, DeviationCountsStandardErrorsOfTheGamesPlayed) {
  // 10000 games of 100 on big: one standard error is 2 * sqrt(p(1 - p)) / 100.
  const double p = 107.0 / 216;
  const double error = 2 * std::sqrt(p * (1 - p)) / 100;
  const int64_t stakes = 10000 * 100;
  const double squares = 10000.0 * 100 * 100;
  const auto paidFor = [&](double ret) { return static_cast<int64_t>(std::llround(ret * stakes)); };
  EXPECT_NEAR(DoorOdds::Deviation(DoorUtil::kBig, stakes, paidFor(214.0 / 216), squares), 0, 1e-3);
  EXPECT_NEAR(
      DoorOdds::Deviation(DoorUtil::kBig, stakes, paidFor(214.0 / 216 + 3 * error), squares), 3,
      1e-3);
  // The same stakes in one game only are a single throw: far wider.
  EXPECT_NEAR(DoorOdds::Deviation(DoorUtil::kBig, stakes, 0, double(stakes) * double(stakes)),
              -(214.0 / 216) / (2 * std::sqrt(p * (1 - p))), 1e-9);
  EXPECT_EQ(DoorOdds::Deviation(DoorUtil::kBig, 0, 0, 0), 0);
}

TEST(DoorOdds, HouseEdgeAndTheHelpPopupsReturnsOfTwoDoors) {
  // Worked by hand from the payout table: big wins on 107 of the 216 throws and pays 2 for 1,
  // giving back 214 / 216 = 99.07 %; a face shows on 91 throws and pays 2 for 1 however many
  // dice show it: 182 / 216 = 84.26 %.
  EXPECT_NEAR(DoorOdds::HouseEdge(DoorUtil::kBig), 2.0 / 216, 1e-12);
  EXPECT_NEAR(DoorOdds::HouseEdge(DoorUtil::FaceDoor(4)), 34.0 / 216, 1e-12);
  EXPECT_EQ(DoorOdds::HouseEdge(-1), 0);

  TestWorld world;  // the lines are named from the text table
  const auto lines = TaiXiu::Game::DoorReturns::Lines("en");
  const auto line = [&](int door) {
    for (const auto& l : lines)
      for (int d : l.doors)
        if (d == door) return l;
    return TaiXiu::Game::DoorReturns::Line{};
  };
  EXPECT_NEAR(line(DoorUtil::kBig).back, 99.0740740, 1e-6);
  EXPECT_NEAR(line(DoorUtil::FaceDoor(4)).back, 84.2592592, 1e-6);
  EXPECT_NEAR(line(DoorUtil::FaceDoor(4)).edge, 15.7407407, 1e-6);
  // Every door is told once: the six faces together, the six triples together, and each total
  // with its mirror.
  int told[DoorUtil::kDoorCount] = {};
  for (const auto& l : lines)
    for (int d : l.doors) ++told[d];
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) EXPECT_EQ(told[d], 1) << d;
  EXPECT_EQ(line(DoorUtil::FaceDoor(1)).doors.size(), 6u);
  // Figures are rounded, with the language's decimal mark.
  EXPECT_EQ(TaiXiu::Game::DoorReturns::Figure(214.0 / 216 * 100, "vi"), "99,07");
  EXPECT_EQ(TaiXiu::Game::DoorReturns::Figure(100.0 / 216, "en", 1), "0.5");
  EXPECT_EQ(TaiXiu::Game::DoorReturns::Figure(15.7407, "en"), "15.74");
  EXPECT_EQ(line(DoorUtil::TotalDoor(4)).doors,
            (std::vector<int>{DoorUtil::TotalDoor(4), DoorUtil::TotalDoor(17)}));
}

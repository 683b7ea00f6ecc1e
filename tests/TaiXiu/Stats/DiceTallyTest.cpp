#include "TaiXiu/Stats/DiceTally.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "TaiXiu/Games/DoorOdds.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "platform/Random.h"

using TaiXiu::Game::DiceTally;

TEST(DiceTally, ChiSquareOfAFixedSequenceAgainstTheHandWorkedFigure) {
  DiceTally tally;
  for (const auto& d :
       std::array<std::array<int, 3>, 4>{{{1, 2, 3}, {4, 5, 6}, {1, 1, 1}, {6, 6, 2}}})
    ASSERT_TRUE(tally.Add(d[0], d[1], d[2]));
  // Faces 1..6 came up 4, 2, 1, 1, 1, 3 times in 12 dice; 2 expected of each:
  // (4 + 0 + 1 + 1 + 1 + 1) / 2 = 4. For 5 degrees of freedom the chance of 4 or more is
  // erfc(sqrt 2) + sqrt(8 / pi) e^-2 (1 + 4 / 3) = 0.5494.
  EXPECT_EQ(tally.Games(), 4);
  EXPECT_EQ(tally.FaceCount(1), 4);
  EXPECT_EQ(tally.FaceCount(6), 3);
  EXPECT_DOUBLE_EQ(tally.ExpectedFace(), 2);
  EXPECT_DOUBLE_EQ(tally.FaceChiSquare(), 4);
  EXPECT_NEAR(tally.FacePValue(), 0.5494, 1e-4);
  EXPECT_EQ(tally.TotalCount(6), 1);
  EXPECT_EQ(tally.TotalCount(3), 1);
  EXPECT_EQ(tally.TotalCount(15), 1);
  EXPECT_EQ(tally.TotalCount(14), 1);
  EXPECT_NEAR(tally.ExpectedTotal(10), 4 * 27 / 216.0, 1e-12);
  EXPECT_FALSE(tally.HasVerdict()) << "four games are too few to judge";
}

TEST(DiceTally, VerdictOfLoadedAndOfFairDice) {
  // Sixty games of a die that shows 6 on every throw: as far from fair as dice can be.
  DiceTally loaded;
  for (int i = 0; i < 60; ++i) loaded.Add(6, 6, 6);
  EXPECT_DOUBLE_EQ(loaded.FaceChiSquare(), 5 * 30 + (180 - 30) * (180 - 30) / 30.0);
  EXPECT_TRUE(loaded.Unusual());
  // Ten games that show every face exactly five times: as even as can be.
  DiceTally even;
  const int games[10][3] = {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3},
                            {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}};
  for (const auto& g : games) even.Add(g[0], g[1], g[2]);
  EXPECT_TRUE(even.HasVerdict());
  EXPECT_DOUBLE_EQ(even.FaceChiSquare(), 0);
  EXPECT_DOUBLE_EQ(even.FacePValue(), 1);
  EXPECT_FALSE(even.Unusual());
}

TEST(DiceTally, ExpectedTotalsComeFromThe216Throws) {
  const int throws[16] = {1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};
  int all = 0;
  for (int t = 3; t <= 18; ++t) {
    EXPECT_EQ(DiceTally::ThrowsOfTotal(t), throws[t - 3]) << t;
    all += DiceTally::ThrowsOfTotal(t);
  }
  EXPECT_EQ(all, 216);
  EXPECT_EQ(DiceTally::ThrowsOfTotal(2), 0);
  EXPECT_EQ(DiceTally::ThrowsOfTotal(19), 0);
  // The board's odds agree: a total door wins on as many throws as the total has.
  for (int t = 4; t <= 17; ++t)
    EXPECT_EQ(TaiXiu::Game::DoorOdds::WinningThrows(TaiXiu::Game::DoorUtil::TotalDoor(t)),
              DiceTally::ThrowsOfTotal(t));
}

TEST(DiceTally, RefusesFacesOffTheDie) {
  DiceTally tally;
  for (const auto& d :
       std::array<std::array<int, 3>, 4>{{{0, 1, 1}, {1, 7, 1}, {1, 1, -2}, {9, 9, 9}}})
    EXPECT_FALSE(tally.Add(d[0], d[1], d[2]));
  EXPECT_EQ(tally.Games(), 0);
  EXPECT_EQ(tally.FaceCount(1), 0);
}

TEST(DiceTally, StoredTextsReadBackAndDamagedOnesAreRefused) {
  DiceTally tally;
  tally.Add(3, 3, 5);
  tally.Add(6, 1, 2);
  EXPECT_EQ(tally.FacesText(), "1,1,2,0,1,1");
  EXPECT_EQ(tally.TotalsText(), "0,0,0,0,0,0,1,0,1,0,0,0,0,0,0,0");  // 9 and 11
  const auto back = DiceTally::Parse(tally.FacesText(), tally.TotalsText());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->faces(), tally.faces());
  EXPECT_EQ(back->totals(), tally.totals());

  const std::string goodTotals = tally.TotalsText();
  struct Case {
    const char* faces;
    std::string totals;
    const char* why;
  };
  const Case damaged[] = {
      {"", goodTotals, "empty"},
      {"1,1,2,0,1", goodTotals, "five faces"},
      {"1,1,2,0,1,1,0", goodTotals, "seven faces"},
      {"1,1,2,0,1,x", goodTotals, "not a number"},
      {"1,1,2,0,-1,3", goodTotals, "negative"},
      {"1,1,2,0,+1,1", goodTotals, "a sign"},
      {"1,1,2,0, 1,1", goodTotals, "a blank"},
      {"1,1,2,0,1,1,", goodTotals, "a trailing comma"},
      {"1,1,,0,1,1", goodTotals, "an empty count"},
      {"1,1,2,0,1,99999999999999999999", goodTotals, "out of range"},
      {"1,1,2,0,1,2", goodTotals, "seven dice for two games"},
      {"1,1,2,0,1,1", "0,0,0,0,0,0,1,1,0,0,0,0,0,0,0", "fifteen totals"},
      {"1,1,2,0,1,1", "0,0,0,0,0,0,2,1,0,0,0,0,0,0,0,0", "three games for six dice"},
  };
  for (const Case& c : damaged)
    EXPECT_FALSE(DiceTally::Parse(c.faces, c.totals).has_value()) << c.why;
}

// The verdict over many seeds of the game's own generator, drawn as the table draws its dice:
// fair dice are called unusual about once in a hundred visits, and their p-values spread evenly;
// a die that shows 6 instead of 1 half the time is caught in almost every visit.
TEST(DiceTally, VerdictOverManySeedsOfTheGamesGenerator) {
  constexpr int kSeeds = 400;
  constexpr int kGames = 200;
  int fairUnusual = 0, fairBelowHalf = 0, loadedUnusual = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    platform::RandomSource random(static_cast<uint64_t>(seed));
    DiceTally fair, loaded;
    for (int g = 0; g < kGames; ++g) {
      int d[3], l[3];
      for (int i = 0; i < 3; ++i) {
        d[i] = random.Range(1, 6);
        l[i] = d[i] == 1 && random.Range(0, 1) == 0 ? 6 : d[i];
      }
      fair.Add(d[0], d[1], d[2]);
      loaded.Add(l[0], l[1], l[2]);
    }
    fairUnusual += fair.Unusual() ? 1 : 0;
    fairBelowHalf += fair.FacePValue() < 0.5 ? 1 : 0;
    loadedUnusual += loaded.Unusual() ? 1 : 0;
  }
  // 4 expected of 400; more than 14 happens by chance about once in a hundred thousand runs.
  EXPECT_LE(fairUnusual, 14);
  // 200 expected; the spread of a fair p-value keeps it within 160 to 240 all but never.
  EXPECT_GT(fairBelowHalf, 160);
  EXPECT_LT(fairBelowHalf, 240);
  EXPECT_GE(loadedUnusual, kSeeds * 9 / 10);
}

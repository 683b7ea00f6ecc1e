#include "TaiXiu/Stats/ResultRoad.h"

#include <gtest/gtest.h>

#include <string>

using TaiXiu::Game::ResultRoad;
using Side = ResultRoad::Side;

namespace {

// The road as text: a column a word, B big, S small, N neither, a t after a triple.
std::string Layout(const ResultRoad& road) {
  std::string text;
  for (const auto& column : road.Columns()) {
    if (!text.empty()) text += ' ';
    for (const auto& cell : column.cells) {
      text += column.side == Side::Big ? 'B' : column.side == Side::Small ? 'S' : 'N';
      if (cell.triple) text += 't';
    }
  }
  return text;
}

}  // namespace

TEST(ResultRoad, SidesGoByTheTotalAsTheBoardPaysThem) {
  struct Case {
    int total;
    Side side;
  };
  const Case cases[] = {{3, Side::Neither}, {4, Side::Small}, {10, Side::Small},
                        {11, Side::Big},    {17, Side::Big},  {18, Side::Neither}};
  for (const Case& c : cases) EXPECT_EQ(ResultRoad::SideOf(c.total), c.side) << c.total;
}

TEST(ResultRoad, ANewColumnStartsWhenTheSideChangesAndALongRunGoesOn) {
  ResultRoad road(3);
  const int games[][3] = {
      {2, 5, 6},                        // 13 big
      {4, 4, 4},                        // 12 big, a triple: big is paid
      {1, 2, 3},                        // 6 small
      {2, 2, 2},                        // 6 small, a triple
      {1, 1, 1},                        // 3 neither
      {6, 6, 6},                        // 18 neither
      {6, 5, 1},                        // 12 big
      {6, 5, 2}, {6, 5, 3}, {6, 5, 4},  // big four times: three in a column, then the next
  };
  for (const auto& g : games) road.Add(g[0], g[1], g[2]);
  EXPECT_EQ(Layout(road), "BBt SSt NtNt BBB B");
  EXPECT_EQ(road.StreakSide(), Side::Big);
  EXPECT_EQ(road.StreakLength(), 4);
  EXPECT_EQ(road.Games(), 10);
}

TEST(ResultRoad, StreaksAndCountsOverTheLast20And100) {
  ResultRoad road;
  EXPECT_EQ(road.StreakLength(), 0);
  EXPECT_EQ(road.CountsOfLast(20).games, 0);
  // 120 games: 60 small then 30 big, then 30 in which every third is the triple 5-5-5 (big) and
  // the others 1-1-2 (small).
  for (int i = 0; i < 60; ++i) road.Add(1, 2, 3);
  for (int i = 0; i < 30; ++i) road.Add(6, 6, 1);
  for (int i = 0; i < 30; ++i) i % 3 == 2 ? road.Add(5, 5, 5) : road.Add(1, 1, 2);
  struct Case {
    int window, games, big, small, triple;
  };
  const Case cases[] = {
      {20, 20, 7, 13, 7},       // the mixed games 10 to 29: triples at 11, 14, ..., 29
      {100, 100, 40, 60, 10},   // 40 small of the first 60, 30 big, and the mixed 30
      {1000, 100, 40, 60, 10},  // never more than the last hundred
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const ResultRoad::Counts counts = road.CountsOfLast(c.window);
    EXPECT_EQ(counts.games, c.games) << c.window;
    EXPECT_EQ(counts.big, c.big) << c.window;
    EXPECT_EQ(counts.small, c.small) << c.window;
    EXPECT_EQ(counts.triple, c.triple) << c.window;
  }
  // The last game (i = 29) is 5-5-5, big, after the small 1-1-2 of i = 28.
  EXPECT_EQ(road.StreakSide(), Side::Big);
  EXPECT_EQ(road.StreakLength(), 1);
}

TEST(ResultRoad, AStreakLongerThanWhatIsKeptIsStillCountedWhole) {
  ResultRoad road;
  for (int i = 0; i < 500; ++i) road.Add(6, 6, 1);
  EXPECT_EQ(road.StreakLength(), 500);
  EXPECT_EQ(road.Games(), 500);
  EXPECT_LE(static_cast<int>(road.Columns().size()), ResultRoad::kKeptColumns);
  EXPECT_EQ(road.CountsOfLast(100).big, 100);
}

#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace TaiXiu::Game {

// The results of the games of one table visit, laid out as a casino's big road: a column for
// each run of one side, read top down, and a run longer than a column goes on in the next.
// It keeps what the table shows (the newest columns, the newest hundred games) and lets older
// ones go, so that an endless visit costs no more than a short one.
class ResultRoad {
 public:
  // Which of big and small the board paid; on 3 and 18 neither.
  enum class Side { Big, Small, Neither };

  struct Result {
    std::array<int, 3> dice{};
    int total = 0;
    Side side = Side::Neither;
    bool triple = false;
  };

  struct Column {
    Side side = Side::Neither;
    std::vector<Result> cells;  // oldest first
  };

  struct Counts {
    int games = 0;
    int big = 0;
    int small = 0;
    int triple = 0;
  };

  static constexpr int kKeptResults = 100;
  static constexpr int kKeptColumns = 64;

  explicit ResultRoad(int rows = 6);

  static Side SideOf(int total);

  void Add(int d1, int d2, int d3);
  int64_t Games() const { return games_; }
  // The newest columns, oldest first; the last one is the current run.
  const std::deque<Column>& Columns() const { return columns_; }
  int rows() const { return rows_; }

  // The side of the newest game and how many games in a row it has come up; 0 before any game.
  Side StreakSide() const { return streakSide_; }
  int64_t StreakLength() const { return streakLength_; }
  // Big and small as the board paid them, and triples, over the newest `games` games (at most
  // kKeptResults, or all of them when there are fewer).
  Counts CountsOfLast(int games) const;

 private:
  int rows_;
  int64_t games_ = 0;
  Side streakSide_ = Side::Neither;
  int64_t streakLength_ = 0;
  std::deque<Result> recent_;
  std::deque<Column> columns_;
};

}  // namespace TaiXiu::Game

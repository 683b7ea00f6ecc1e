/*
 * Files each game in two bounded queues, one of recent results for the counts and one of columns
 * for the road, and tracks the current streak apart from both. The streak and the game count
 * therefore go on growing after old entries are dropped.
 */
#include "TaiXiu/Stats/ResultRoad.h"

#include <algorithm>

namespace TaiXiu::Game {

ResultRoad::ResultRoad(int rows) : rows_(std::max(1, rows)) {}

// Triples are not set apart here: three twos make 6 and count as Small, with the triple flag
// beside it.
ResultRoad::Side ResultRoad::SideOf(int total) {
  if (total >= 11 && total <= 17) return Side::Big;
  if (total >= 4 && total <= 10) return Side::Small;
  return Side::Neither;
}

void ResultRoad::Add(int d1, int d2, int d3) {
  Result r;
  r.dice = {d1, d2, d3};
  r.total = d1 + d2 + d3;
  r.side = SideOf(r.total);
  r.triple = d1 == d2 && d2 == d3;

  // Compares with the side of the game before, so it must run before streakSide_ is overwritten.
  streakLength_ = games_ > 0 && r.side == streakSide_ ? streakLength_ + 1 : 1;
  streakSide_ = r.side;
  ++games_;

  recent_.push_back(r);
  if (static_cast<int>(recent_.size()) > kKeptResults) recent_.pop_front();

  // With six rows, eight Bigs in a row make a column of six and a second Big column of two.
  if (columns_.empty() || columns_.back().side != r.side ||
      static_cast<int>(columns_.back().cells.size()) >= rows_)
    columns_.push_back({r.side, {}});
  columns_.back().cells.push_back(r);
  if (static_cast<int>(columns_.size()) > kKeptColumns) columns_.pop_front();
}

ResultRoad::Counts ResultRoad::CountsOfLast(int games) const {
  Counts counts;
  const int n = std::clamp(games, 0, static_cast<int>(recent_.size()));
  for (auto r = recent_.end() - n; r != recent_.end(); ++r) {
    ++counts.games;
    counts.big += r->side == Side::Big ? 1 : 0;
    counts.small += r->side == Side::Small ? 1 : 0;
    counts.triple += r->triple ? 1 : 0;
  }
  return counts;
}

}  // namespace TaiXiu::Game

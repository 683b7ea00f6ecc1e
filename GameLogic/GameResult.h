#pragma once

#include <cstdint>
#include <vector>

namespace SourthCard::Game {

// How a game ended and what it paid. The first seat to empty its hand wins; the others place
// by the cards they still hold, fewer first, and a tie goes to the seat that plays earlier after
// the winner. The seat in place p (2, 3, 4) pays the winner p - 1 stakes, or all it has when
// that is less.
struct GameResult {
  int winner = -1;
  std::vector<int> order;        // seats from first place to last
  std::vector<int> cardsLeft;    // by seat
  std::vector<int64_t> amounts;  // by seat: what it won (positive) or paid (negative)

  static GameResult Of(int winner, const std::vector<int>& cardsLeft,
                       const std::vector<int64_t>& gold, int64_t stake);
  // 1 for the winner, up to the number of seats.
  int PlaceOf(int seat) const;
};

}  // namespace SourthCard::Game

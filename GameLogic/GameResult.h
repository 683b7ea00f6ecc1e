#pragma once

#include <cstdint>
#include <vector>

#include "GameLogic/Charge.h"
#include "GameLogic/InstantWins.h"

namespace SourthCard::Game {

// How a game ended and what it paid. The first seat to empty its hand wins; the others place
// by the cards they still hold, fewer first, and a tie goes to the seat that plays earlier after
// the winner. The seat in place p (2, 3, 4) pays the winner p - 1 stakes, or all it has when
// that is less. Further charges (penalties, cuts, a seat that left) are lines of their own.
struct GameResult {
  // One payment from one seat to another.
  struct Line {
    int payer = -1;
    int payee = -1;
    Charge charge = Charge::kPlace;
    int count = 1;        // how many of the charge (twos, bombs)
    int64_t amount = 0;   // what was paid, never more than the payer held
    bool inPlay = false;  // paid during the game (a cut), not at its end
  };

  int winner = -1;
  InstantWin instantWin = InstantWin::kNone;
  std::vector<int> order;        // seats from first place to last
  std::vector<int> cardsLeft;    // by seat
  std::vector<int64_t> amounts;  // by seat: what the end pays (positive) or costs (negative)
  std::vector<Line> lines;       // every payment of the game, in the order paid

  static GameResult Of(int winner, const std::vector<int>& cardsLeft,
                       const std::vector<int64_t>& gold, int64_t stake);
  // The places alone, nothing paid yet.
  static GameResult Placed(int winner, const std::vector<int>& cardsLeft);
  // `payer` pays `payee` `stakes` stakes for `charge`, or what is left in its `purse` (by seat),
  // which the payment takes from and adds to.
  void Pay(int payer, int payee, Charge charge, int count, int64_t stakes, int64_t stake,
           std::vector<int64_t>& purse);
  // A line already paid during the game: shown with the rest, not paid again.
  void AddPaid(const Line& line);
  // 1 for the winner, up to the number of seats.
  int PlaceOf(int seat) const;
  // What the whole game won or cost the seat, cuts included.
  int64_t Total(int seat) const;
};

}  // namespace SourthCard::Game

#pragma once

#include <vector>

namespace SourthCard::Game {

// The hands that win as they are dealt, strongest first: a deal with several goes to the
// strongest, and between two of one kind to the seat that would play first.
enum class InstantWin {
  kNone,
  kFourTwos,     // the four twos
  kDragon,       // one card of each rank from three to ace
  kSixPairs,     // six pairs, of any ranks (four of a kind counts as two)
  kFivePairRun,  // five consecutive pairs, no twos
  kFourThrees,   // the four threes, in a table's first game only
};

class InstantWins {
 public:
  // The strongest instant win in `hand` (game ids), or kNone.
  static InstantWin Find(const std::vector<int>& hand, bool firstGame);
};

}  // namespace SourthCard::Game

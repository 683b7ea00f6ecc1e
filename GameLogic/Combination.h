#pragma once

#include <vector>

#include "GameLogic/TYPE_CARD.h"

namespace SourthCard::Game {

// Cards that make one play: their kind, the cards in ascending game ids, and the highest of
// them, which decides between two plays of the same kind.
struct Combination {
  TYPE_CARD type = TYPE_CARD::Single;
  std::vector<int> cards;
  int top = -1;

  int count() const { return static_cast<int>(cards.size()); }
};

}  // namespace SourthCard::Game

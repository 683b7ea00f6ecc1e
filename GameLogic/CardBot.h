#pragma once

#include <optional>
#include <vector>

#include "GameLogic/Combination.h"
#include "GameLogic/HouseRules.h"

namespace SourthCard::Game {

// What a computer seat plays: the lowest play that beats the table, or, when it leads, the
// lowest combination it holds. It keeps its twos for a strong card on the table or the end of
// the game, breaks neither a four of a kind nor a run of pairs for an ordinary play, and cuts
// twos and bombs with its bombs; whenever a play that keeps its bombs whole will do (the opening
// included, and a cut), it takes that one.
class CardBot {
 public:
  struct Situation {
    std::vector<int> hand;               // game ids
    std::optional<Combination> onTable;  // none when the seat leads
    int mustPlay = -1;                   // a card the play must hold (the opening's 3 of spades)
    int fewestOthers = 13;               // the fewest cards any other seat still holds
    HouseRules rules;                    // which bombs cut what
  };

  // Seats with this few cards left, or a rival with this few, play their twos and bombs freely.
  static constexpr int kUrgentOwnCards = 4;
  static constexpr int kUrgentOtherCards = 3;

  // The cards to play, or none to pass. A seat that leads always plays.
  static std::optional<std::vector<int>> Choose(const Situation& situation);

  // Every way `hand` makes a play of `type` with `count` cards (for a run: the lowest cards
  // below the top rank, each card of the top rank).
  static std::vector<std::vector<int>> PlaysOf(const std::vector<int>& hand, TYPE_CARD type,
                                               int count);
};

}  // namespace SourthCard::Game

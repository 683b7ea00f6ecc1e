#pragma once

#include <optional>
#include <vector>

#include "GameLogic/Combination.h"
#include "GameLogic/HouseRules.h"

namespace SourthCard::Game {

// Which cards may be played together, and which play beats which.
//
// A play is a single, a pair, three or four of a kind, a straight of 3 to 12 ranks or a run of
// 3 to 6 consecutive pairs; twos never sit in a straight or a run of pairs. A play beats one of
// the same kind and as many cards with a higher top card (rank, then suit). Bombs cut twos and
// each other: three consecutive pairs cut a single two; four of a kind and four or more
// consecutive pairs also cut a pair of twos; five or more consecutive pairs cut three twos where
// the house allows it; a bomb cuts any weaker bomb (three pairs, four of a kind, four pairs, five
// pairs, six pairs, weakest first).
class PlayRules {
 public:
  // What the cards make, or none (no cards, repeated or unknown ids, no combination).
  static std::optional<Combination> Classify(std::vector<int> ids);
  static bool Beats(const Combination& play, const Combination& onTable,
                    const HouseRules& rules = {});
  // The play is a bomb laid on twos or on another bomb.
  static bool IsCut(const Combination& play, const Combination& onTable);
  // 0 for a play that is no bomb; otherwise its place among the bombs, 1 the weakest.
  static int BombStrength(TYPE_CARD type);
  // A single, a pair or three of a kind of twos.
  static bool IsTwos(const Combination& play);
  static TYPE_CARD StraightType(int length);
  static TYPE_CARD PairRunType(int pairs);
};

}  // namespace SourthCard::Game

#pragma once

namespace SourthCard::Game {

// The choices a table may make about the rules. The defaults are the rules most tables play.
struct HouseRules {
  // A hand dealt with four twos, a dragon, six pairs, five consecutive pairs or, in a table's
  // first game, four threes wins at once.
  bool instantWins = true;
  // Twos and bombs left in a loser's hand, a loser who never played, and cuts are paid for.
  bool penalties = true;
  // Five or more consecutive pairs cut three twos.
  bool fivePairsCutThreeTwos = true;

  bool operator==(const HouseRules&) const = default;
};

}  // namespace SourthCard::Game

/*
 * Counts the hand by rank and tests the instant wins in a fixed order, so a hand that fits several
 * is named by the first.
 */
#include "GameLogic/InstantWins.h"

#include <array>
#include <cstddef>

#include "GameLogic/CardId.h"

namespace SourthCard::Game {

InstantWin InstantWins::Find(const std::vector<int>& hand, bool firstGame) {
  std::array<int, CardId::kRankTwo + 1> count{};
  for (int id : hand)
    if (CardId::IsGameId(id)) ++count[static_cast<std::size_t>(CardId::Rank(id))];
  const auto at = [&](int rank) { return count[static_cast<std::size_t>(rank)]; };
  if (at(CardId::kRankTwo) == 4) return InstantWin::kFourTwos;
  bool dragon = true;
  for (int rank = CardId::kRankThree; rank <= CardId::kRankAce; ++rank) dragon &= at(rank) > 0;
  if (dragon) return InstantWin::kDragon;
  int pairs = 0;
  // Halving makes four of a rank two pairs, and twos count here, unlike in the run below.
  for (int rank = CardId::kRankThree; rank <= CardId::kRankTwo; ++rank) pairs += at(rank) / 2;
  if (pairs >= 6) return InstantWin::kSixPairs;
  int run = 0;
  for (int rank = CardId::kRankThree; rank <= CardId::kRankAce; ++rank) {
    // A rank without a pair restarts the run, so five pairs with a gap do not qualify.
    run = at(rank) >= 2 ? run + 1 : 0;
    if (run >= 5) return InstantWin::kFivePairRun;
  }
  if (firstGame && at(CardId::kRankThree) == 4) return InstantWin::kFourThrees;
  return InstantWin::kNone;
}

}  // namespace SourthCard::Game

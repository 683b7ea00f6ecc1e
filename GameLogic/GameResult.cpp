/*
 * Ranks the seats behind the winner and moves gold from them to it, so that the amounts add up to
 * zero.
 */
#include "GameLogic/GameResult.h"

#include <algorithm>

namespace SourthCard::Game {

GameResult GameResult::Of(int winner, const std::vector<int>& cardsLeft,
                          const std::vector<int64_t>& gold, int64_t stake) {
  GameResult result;
  result.winner = winner;
  result.cardsLeft = cardsLeft;
  const int seats = static_cast<int>(cardsLeft.size());
  result.amounts.assign(cardsLeft.size(), 0);
  if (winner < 0 || winner >= seats) return result;
  for (int k = 0; k < seats; ++k) result.order.push_back((winner + k) % seats);
  // The list starts in turn order and the stable sort keeps that order on ties: winner 2 with
  // cards left 5, 3, 0, 5 goes from 2, 3, 0, 1 to 2, 1, 3, 0.
  std::stable_sort(result.order.begin() + 1, result.order.end(), [&](int a, int b) {
    return cardsLeft[static_cast<size_t>(a)] < cardsLeft[static_cast<size_t>(b)];
  });
  for (int place = 2; place <= seats; ++place) {
    const auto seat = static_cast<size_t>(result.order[static_cast<size_t>(place - 1)]);
    const int64_t owed = stake * (place - 1);
    // A seat without a gold entry, or with a negative balance, pays 0. The stake must not be
    // negative, or the upper bound would fall below the lower one.
    const int64_t paid = std::clamp<int64_t>(seat < gold.size() ? gold[seat] : 0, 0, owed);
    result.amounts[seat] = -paid;
    result.amounts[static_cast<size_t>(winner)] += paid;
  }
  return result;
}

int GameResult::PlaceOf(int seat) const {
  const auto at = std::find(order.begin(), order.end(), seat);
  return at == order.end() ? 0 : static_cast<int>(at - order.begin()) + 1;
}

}  // namespace SourthCard::Game

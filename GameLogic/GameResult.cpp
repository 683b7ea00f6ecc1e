/*
 * Ranks the seats and records payments between them. Placed sets the order, Pay moves gold from
 * purse to purse and adds a line for it, and AddPaid lists a payment made earlier. For that reason
 * amounts covers only what went through Pay, while Total adds up every line.
 */
#include "GameLogic/GameResult.h"

#include <algorithm>
#include <limits>

namespace SourthCard::Game {

GameResult GameResult::Placed(int winner, const std::vector<int>& cardsLeft) {
  GameResult result;
  result.winner = winner;
  result.cardsLeft = cardsLeft;
  const int seats = static_cast<int>(cardsLeft.size());
  result.amounts.assign(cardsLeft.size(), 0);
  if (winner < 0 || winner >= seats) return result;
  for (int k = 0; k < seats; ++k) result.order.push_back((winner + k) % seats);
  // The winner stays out of the sort, since an instant winner still holds cards. The list starts
  // in playing order and the sort is stable, which settles ties: winner 2 with cards left 5, 3, 0,
  // 5 gives 2, 1, 3, 0.
  std::stable_sort(result.order.begin() + 1, result.order.end(), [&](int a, int b) {
    return cardsLeft[static_cast<size_t>(a)] < cardsLeft[static_cast<size_t>(b)];
  });
  return result;
}

GameResult GameResult::Of(int winner, const std::vector<int>& cardsLeft,
                          const std::vector<int64_t>& gold, int64_t stake) {
  GameResult result = Placed(winner, cardsLeft);
  std::vector<int64_t> purse(cardsLeft.size(), 0);
  for (size_t k = 0; k < purse.size() && k < gold.size(); ++k) purse[k] = gold[k];
  for (size_t place = 2; place <= result.order.size(); ++place)
    result.Pay(result.order[place - 1], winner, Charge::kPlace, 1, static_cast<int64_t>(place) - 1,
               stake, purse);
  return result;
}

// `purse` needs an entry for both seats. Invalid seats, a seat paying itself, or stakes or a stake
// of 0 or less add no line, but an empty purse still adds one with amount 0.
void GameResult::Pay(int payer, int payee, Charge charge, int count, int64_t stakes, int64_t stake,
                     std::vector<int64_t>& purse) {
  const auto seats = amounts.size();
  if (payer < 0 || payee < 0 || static_cast<size_t>(payer) >= seats ||
      static_cast<size_t>(payee) >= seats || payer == payee || stakes <= 0 || stake <= 0)
    return;
  const int64_t most = std::numeric_limits<int64_t>::max();
  // Dividing first avoids overflow in the product; a debt too large for the type becomes its
  // maximum, and the purse then limits it.
  const int64_t owed = stakes > most / stake ? most : stakes * stake;
  int64_t& held = purse[static_cast<size_t>(payer)];
  const int64_t paid = std::clamp<int64_t>(held, 0, owed);
  held -= paid;
  purse[static_cast<size_t>(payee)] += paid;
  amounts[static_cast<size_t>(payer)] -= paid;
  amounts[static_cast<size_t>(payee)] += paid;
  lines.push_back({payer, payee, charge, count, paid, false});
}

void GameResult::AddPaid(const Line& line) {
  lines.push_back(line);
  lines.back().inPlay = true;
}

// Gives 0 for a seat not in the order, as when nobody has won.
int GameResult::PlaceOf(int seat) const {
  const auto at = std::find(order.begin(), order.end(), seat);
  return at == order.end() ? 0 : static_cast<int>(at - order.begin()) + 1;
}

int64_t GameResult::Total(int seat) const {
  int64_t total = 0;
  for (const Line& line : lines) {
    if (line.payer == seat) total -= line.amount;
    if (line.payee == seat) total += line.amount;
  }
  return total;
}

}  // namespace SourthCard::Game

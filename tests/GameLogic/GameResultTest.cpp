/*
 * Checks how GameResult::Of ranks the seats after a game and moves gold from the losers to the
 * winner. One table of rows gives winner, cards left and gold per seat, and each row is checked
 * for order, amounts, a zero sum and the place of every seat.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "GameLogic/GameResult.h"

namespace {

using SourthCard::Game::GameResult;

TEST(GameResult, PlacesByCardsLeftAndPaysTheWinnerByPlace) {
  struct Case {
    const char* why;
    int winner;
    std::vector<int> cardsLeft;
    std::vector<int64_t> gold;
    std::vector<int> order;
    std::vector<int64_t> amounts;
  };
  const int64_t plenty = 1'000'000;
  // The order field lists seats by place, while amounts is indexed by seat. With a stake of 200
  // the second place owes 200, the third 400 and the fourth 600. In the third row seats 2 and 3
  // owe 400 and 600 but hold 150 and 100, so the winner gets 450.
  const Case cases[] = {
      {"fewer cards, better place",
       2,
       {4, 9, 0, 1},
       {plenty, plenty, plenty, plenty},
       {2, 3, 0, 1},
       {-400, -600, 1200, -200}},
      {"a tie goes to the seat that plays earlier after the winner",
       1,
       {5, 0, 5, 5},
       {plenty, plenty, plenty, plenty},
       {1, 2, 3, 0},
       {-600, 1200, -200, -400}},
      {"a seat pays no more than it has",
       0,
       {0, 3, 7, 12},
       {plenty, plenty, 150, 100},
       {0, 1, 2, 3},
       {200 + 150 + 100, -200, -150, -100}},
      {"a broke seat pays nothing",
       3,
       {2, 1, 6, 0},
       {0, plenty, plenty, plenty},
       {3, 1, 0, 2},
       {0, -200, -600, 800}},
  };
  for (const Case& c : cases) {
    const GameResult result = GameResult::Of(c.winner, c.cardsLeft, c.gold, 200);
    EXPECT_EQ(result.order, c.order) << c.why;
    EXPECT_EQ(result.amounts, c.amounts) << c.why;
    EXPECT_EQ(std::accumulate(result.amounts.begin(), result.amounts.end(), int64_t{0}), 0)
        << c.why << ": gold only changes hands";
    // Places count from 1, so the seat at index 0 of the order must report place 1.
    for (size_t place = 0; place < c.order.size(); ++place)
      EXPECT_EQ(result.PlaceOf(c.order[place]), static_cast<int>(place) + 1) << c.why;
  }
}

}  // namespace

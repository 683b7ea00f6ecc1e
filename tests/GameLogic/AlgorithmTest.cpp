/*
 * Pins the card numbering and the hand checks built on it. Cards are plain integers whose rank is
 * id / 4, so four neighbouring ids share a rank; G and Gs turn names such as 3S into game ids.
 * Many checks return the highest card or rank, or -1, and some sort the caller's list in place, so
 * tests compare the order as well as the result. The two searches near the end return a list, or
 * no value when the input is too short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "GameLogic/Algorithm.h"
#include "GameLogic/CardId.h"
#include "support/CardNames.h"

namespace {

using CardNames::G;
using CardNames::Gs;
using SourthCard::Game::CardId;

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Deck ids 0 to 7, the aces and twos, gain 52, which lifts them past the kings that end at 51:
// deck 4 becomes 56, rank 56 / 4 = 14. As 52 is a multiple of 4, the suit is unchanged.
TEST(CardId, GameIdsPutAcesAndTwosAboveTheKings) {
  struct Case {
    int deck;
    int game;
    int rank;
  };
  for (const Case& c : {Case{0, 52, 13},
                        {3, 55, 13},
                        {4, 56, 14},
                        {7, 59, 14},
                        {8, 8, 2},
                        {11, 11, 2},
                        {48, 48, 12},
                        {51, 51, 12}}) {
    EXPECT_EQ(CardId::GameId(c.deck), c.game) << c.deck;
    EXPECT_EQ(CardId::DeckId(c.game), c.deck) << c.game;
    EXPECT_EQ(CardId::Rank(c.game), c.rank) << c.game;
    EXPECT_EQ(CardId::Suit(c.game), CardId::Suit(c.deck)) << "the suit survives the +52";
  }
  std::vector<int> games;
  for (int d = 0; d < CardId::kDeckSize; ++d) games.push_back(CardId::GameId(d));
  std::sort(games.begin(), games.end());
  std::vector<int> expected(52);
  std::iota(expected.begin(), expected.end(), CardId::kLowest);
  EXPECT_EQ(games, expected) << "game ids run from 8 to 59, each once";
  EXPECT_EQ(G("3S"), CardId::kThreeOfSpades);
  EXPECT_EQ(G("2H"), CardId::kHighest);
}

// Argument order must not matter, and neighbouring ids are not enough: KH is 51 and AS is 52, but
// 51 / 4 = 12 and 52 / 4 = 13.
TEST(Algorithm, PairsAndThreesAreCardsOfOneRankAndNameTheirHighest) {
  struct Pair {
    const char* a;
    const char* b;
    int expected;
  };
  for (const Pair& c : {Pair{"3S", "3H", G("3H")},
                        {"3H", "3S", G("3H")},
                        {"3S", "4S", -1},
                        {"AC", "AD", G("AD")},
                        {"2S", "3S", -1},
                        {"KH", "AS", -1}})
    EXPECT_EQ(Algorithm::CheckDoi(G(c.a), G(c.b)), c.expected) << c.a << " " << c.b;
  EXPECT_EQ(Algorithm::CheckDoi(8, 11), 11);
  EXPECT_EQ(Algorithm::CheckDoi(8, 12), -1);

  struct Three {
    const char* cards;
    int expected;
  };
  for (const Three& c : {Three{"7S 7D 7C", G("7D")},
                         {"7D 7C 7S", G("7D")},
                         {"2S 2H 2C", G("2H")},
                         {"7S 7D 8C", -1},
                         {"8C 7S 7D", -1},
                         {"QS KS AS", -1}}) {
    const auto ids = Gs(c.cards);
    EXPECT_EQ(Algorithm::CheckSamCo(ids[0], ids[1], ids[2]), c.expected) << c.cards;
  }
}

// Order inside the first four is free, but a four that starts at the second entry is missed: 12,
// 8, 9, 10, 11 gives -1. The result is a rank, so 8 to 11 give 2, not card 11.
TEST(Algorithm, FourOfAKindLooksAtTheFirstFourEntriesOnlyAndGivesTheRank) {
  struct Case {
    std::vector<int> arr;
    int expected;
  };
  for (const Case& c : {Case{{8, 9, 10, 11, 59}, 2},
                        {{9, 10, 11, 8}, 2},
                        {{8, 9, 10}, -1},
                        {{8, 9, 10, 12}, -1},
                        {{12, 8, 9, 10, 11}, -1},
                        {{56, 57, 58, 59}, 14},
                        {{4, 5, 6, 7}, 1},
                        {{}, -1}}) {
    std::vector<int> arr = c.arr;
    EXPECT_EQ(Algorithm::CheckTuQuy(arr), c.expected) << ::testing::PrintToString(c.arr);
    EXPECT_EQ(arr, c.arr) << "left in its order";
  }
  // CheckTuQuy2 holds for rank 1, which belongs to ids 4 to 7. Game ids start at 8, so the loop
  // over ranks 2 to 14 must find none.
  EXPECT_TRUE(Algorithm::CheckTuQuy2(std::vector<int>{4, 5, 6, 7})) << "the four twos as deck ids";
  for (int rank = CardId::kRankThree; rank <= CardId::kRankTwo; ++rank) {
    const std::vector<int> four{rank * 4, rank * 4 + 1, rank * 4 + 2, rank * 4 + 3};
    EXPECT_FALSE(Algorithm::CheckTuQuy2(four)) << "no game id has rank 1: rank " << rank;
  }
}

TEST(Algorithm, OnlyTheThreeOfSpadesIsTheThreeOfSpades) {
  for (int id = CardId::kLowest; id <= CardId::kHighest; ++id)
    EXPECT_EQ(Algorithm::Check3Bich(id), id == 8) << id;
}

// Works on ranks, not card ids, and returns the highest of the run; a single value is a run of its
// own. The list is sorted even when the answer is -1, as 13, 14, 2 shows, so a caller that needs
// the old order must pass a copy.
TEST(Algorithm, CheckDayTellsConsecutiveValuesAndSortsThem) {
  struct Case {
    std::vector<int> arr;
    int expected;
  };
  for (const Case& c : {Case{{3, 1, 2}, 3},
                        {{5}, 5},
                        {{1, 3}, -1},
                        {{2, 2, 3}, -1},
                        {{12, 13}, 13},      // K A
                        {{14, 12, 13}, 14},  // K A 2: nothing keeps the two out
                        {{13, 14, 2}, -1},   // A 2 3 is no run: the two is the highest rank
                        {{7, 6, 5, 4, 3, 2}, 7},
                        {{}, -1}}) {
    std::vector<int> arr = c.arr;
    EXPECT_EQ(Algorithm::CheckDay(arr), c.expected) << ::testing::PrintToString(c.arr);
    EXPECT_EQ(arr, Sorted(c.arr)) << "sorted in place";
  }
}

TEST(Algorithm, TheDragonNeedsThirteenRanksInARow) {
  std::vector<int> ranks(13);
  std::iota(ranks.begin(), ranks.end(), 2);
  std::mt19937 shuffle(3);
  std::shuffle(ranks.begin(), ranks.end(), shuffle);
  std::vector<int> arr = ranks;
  EXPECT_TRUE(Algorithm::CheckSanhRong(arr));
  EXPECT_EQ(arr, Sorted(ranks));

  // With twelve entries the check gives up before sorting, unlike CheckDay, which sorts in failing
  // cases too.
  std::vector<int> twelve(ranks.begin(), ranks.begin() + 12);
  std::vector<int> copy = twelve;
  EXPECT_FALSE(Algorithm::CheckSanhRong(copy));
  EXPECT_EQ(copy, twelve) << "twelve entries are left unsorted";

  std::vector<int> doubled = ranks;
  // Still thirteen entries, but one rank now appears twice and another is gone, so the count alone
  // must not decide.
  doubled[0] = doubled[1];
  EXPECT_FALSE(Algorithm::CheckSanhRong(doubled));
}

// Three pairs are looked for in the six lowest cards. With the stray 3S those are 3S 4D, 4H 5S, 5H
// 6C, which do not pair up, although the list holds 4 4 5 5 6 6. A caller must therefore pass just
// the cards it means to play.
TEST(Algorithm, RunsOfPairsAreJudgedOnTheirLowestCards) {
  struct Case {
    const char* name;
    const char* cards;
    int (*check)(std::span<int>);
    int expected;
  };
  const Case cases[] = {
      {"three pairs", "3S 3C 4D 4H 5S 5H", Algorithm::Check3DoiThong, G("5H")},
      {"three pairs, shuffled", "5H 4D 3C 5S 4H 3S", Algorithm::Check3DoiThong, G("5H")},
      {"a gap", "3S 3C 4D 4H 6S 6H", Algorithm::Check3DoiThong, -1},
      {"a three among them", "3S 3C 3D 4H 5S 5H", Algorithm::Check3DoiThong, -1},
      {"seven cards: the six lowest", "3S 3C 4D 4H 5S 5H 9D", Algorithm::Check3DoiThong, G("5H")},
      {"seven cards: a stray low card", "3S 4D 4H 5S 5H 6C 6D", Algorithm::Check3DoiThong, -1},
      {"five cards", "3S 3C 4D 4H 5S", Algorithm::Check3DoiThong, -1},
      {"pairs through the two", "KS KC AD AH 2S 2H", Algorithm::Check3DoiThong, G("2H")},
      {"four pairs", "8S 8C 9D 9H 10S 10H JC JH", Algorithm::Check4DoiThong, G("JH")},
      {"four pairs, a gap", "8S 8C 9D 9H 10S 10H QC QH", Algorithm::Check4DoiThong, -1},
      {"seven cards", "8S 8C 9D 9H 10S 10H JC", Algorithm::Check4DoiThong, -1},
      {"five pairs", "3S 3C 4D 4H 5S 5H 6C 6D 7S 7H", Algorithm::Check5DoiThong, G("7H")},
      {"five pairs, shuffled", "7H 6D 5H 4H 3C 7S 6C 5S 4D 3S", Algorithm::Check5DoiThong, G("7H")},
      {"five pairs, a gap at the top", "3S 3C 4D 4H 5S 5H 6C 6D 8S 8H", Algorithm::Check5DoiThong,
       -1},
      {"five pairs, a three in the middle", "3S 3C 4D 4H 4S 5H 6C 6D 7S 7H",
       Algorithm::Check5DoiThong, -1},
      {"nine cards", "3S 3C 4D 4H 5S 5H 6C 6D 7S", Algorithm::Check5DoiThong, -1},
      {"six pairs", "3S 3C 4D 4H 5S 5H 6C 6D 7S 7H 8S 8D",
       [](std::span<int> a) { return Algorithm::CheckDoiThong(a, 6); }, G("8D")},
      {"six pairs, one short", "3S 3C 4D 4H 5S 5H 6C 6D 7S 7H 8S",
       [](std::span<int> a) { return Algorithm::CheckDoiThong(a, 6); }, -1},
      {"two pairs are no run", "3S 3C 4D 4H",
       [](std::span<int> a) { return Algorithm::CheckDoiThong(a, 2); }, -1},
  };
  for (const Case& c : cases) {
    std::vector<int> arr = Gs(c.cards);
    EXPECT_EQ(c.check(arr), c.expected) << c.name;
    // After a -1 the order of the list is left open, so it is compared for successful cases alone.
    if (c.expected != -1) {
      EXPECT_EQ(arr, Sorted(Gs(c.cards))) << c.name << ": sorted in place";
    }
  }
  // Ranks 5, 5, 6, 6, 7, 7, 8, 8: the sixes to the nines.
  std::vector<int> sixesToNines{20, 23, 24, 25, 28, 31, 32, 35};
  EXPECT_EQ(Algorithm::Check4DoiThong(sixesToNines), 35);
}

// The target comes first and is not repeated when the list holds it too; the others keep list
// order, so 7H precedes 7D despite its higher id. A list of one gives no value, while two cards
// without a match still give the target alone.
TEST(Algorithm, CardsOfARankAreFoundInListOrderAfterTheTarget) {
  struct Case {
    const char* target;
    const char* list;
    std::optional<std::vector<int>> expected;
  };
  const Case cases[] = {
      {"7S", "7H 3S 7D 7S", Gs("7S 7H 7D")},
      {"7S", "3S 4C", Gs("7S")},
      {"7S", "7H", std::nullopt},  // too short a list, though its card matches
      {"7S", "", std::nullopt},
      {"2C", "2S 2H 2D AC", Gs("2C 2S 2H 2D")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Algorithm::CheckDoiOrSamCoOrTuQuy(G(c.target), Gs(c.list)), c.expected)
        << c.target << " in " << c.list;
}

// The search climbs rank by rank from the target, then descends, so 6S in 4S 5C 6S 7D 8H yields 7D
// 8H 5C 4S. It needs at least three cards; with two there is no value, whereas an empty result
// means that nothing followed on.
TEST(Algorithm, ARunThroughACardGoesUpThenDownWithoutTheCardItself) {
  struct Case {
    const char* name;
    const char* target;
    const char* list;
    std::optional<std::vector<int>> expected;
  };
  // With 4S missing from 5C 6D 7H, the climb needs rank 4, but 5C, the lowest card, is passed over
  // and 6D has rank 5, so the result is empty. In 5C 5D 6H, 5D supplies that rank.
  const Case cases[] = {
      {"both ways", "6S", "4S 5C 6S 7D 8H", Gs("7D 8H 5C 4S")},
      {"a second card of a rank taken is skipped", "6S", "5C 6S 7D 7H 8H", Gs("7D 8H 5C")},
      {"a gap ends the way up", "6S", "6S 7D 9H 10H", Gs("7D")},
      {"nothing fits", "6S", "6S 9D QH", std::vector<int>{}},
      {"target absent: the lowest card is never looked at", "4S", "5C 6D 7H", std::vector<int>{}},
      {"target absent: a twin of the lowest is taken instead", "4S", "5C 5D 6H", Gs("5D 6H")},
      {"too short a list", "6S", "6S 7D", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Algorithm::CheckDay(G(c.target), Gs(c.list)), c.expected) << c.name;
}

// Equal ids are kept, as the two eights show, and an empty list stays empty.
TEST(Algorithm, SortTangSortsInPlace) {
  std::vector<int> arr{59, 8, 31, 8, 12, 52};
  Algorithm::SortTang(arr);
  EXPECT_EQ(arr, (std::vector<int>{8, 8, 12, 31, 52, 59}));
  std::vector<int> none;
  Algorithm::SortTang(none);
  EXPECT_TRUE(none.empty());
}

}  // namespace

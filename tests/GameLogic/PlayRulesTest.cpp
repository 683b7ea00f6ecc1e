/*
 * Checks how a list of cards is classified as a play, and when one play beats another. Card text
 * goes through Gs to become ids, Classify turns the ids into an optional Combination, and Beats
 * compares two of those. The tests on beating build both sides with the Play helper, while the
 * tests on classification call Classify directly so that they can look at a refusal. The tests are
 * driven by tables and share no state, so a new rule usually needs only a new row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameLogic/PlayRules.h"
#include "support/CardNames.h"

namespace {

using CardNames::G;
using CardNames::Gs;
using SourthCard::Game::Combination;
using SourthCard::Game::PlayRules;
using SourthCard::Game::TYPE_CARD;

// A refused hand is reported here with its text, and an empty Combination is returned so that the
// remaining rows still run. EXPECT is needed because the ASSERT macros cannot be used in a
// function that returns a value.
Combination Play(const std::string& cards) {
  std::optional<Combination> play = PlayRules::Classify(Gs(cards));
  EXPECT_TRUE(play.has_value()) << cards << " is a play";
  return play.value_or(Combination{});
}

TEST(PlayRules, NamesEveryKindOfPlayAndItsTopCard) {
  struct Case {
    const char* cards;
    TYPE_CARD type;
    const char* top;
  };
  // Some rows list their cards out of order on purpose. "5D 3S 4H" must give 5D as its top
  // although it comes first, so the top has to be found by value and not by position. Within a
  // rank the suit settles it: "2S 2C" gives 2C, and "QH QS" gives QH.
  const Case cases[] = {
      {"9D", TYPE_CARD::Single, "9D"},
      {"2H", TYPE_CARD::Single, "2H"},
      {"QH QS", TYPE_CARD::Pair, "QH"},
      {"2S 2C", TYPE_CARD::Pair, "2C"},
      {"5C 5S 5H", TYPE_CARD::Triangle, "5H"},
      {"7S 7C 7D 7H", TYPE_CARD::QuarterQuarter, "7H"},
      {"2S 2C 2D 2H", TYPE_CARD::QuarterQuarter, "2H"},
      {"5D 3S 4H", TYPE_CARD::ThirdWire, "5D"},
      {"QS KD AC", TYPE_CARD::ThirdWire, "AC"},
      {"3S 4S 5S 6S", TYPE_CARD::FourWire, "6S"},
      {"9S 10C JD QH KS", TYPE_CARD::FiveWire, "KS"},
      {"3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AH", TYPE_CARD::TwelveWire, "AH"},
      {"3S 3C 4D 4H 5S 5H", TYPE_CARD::ThreePairs, "5H"},
      {"QS QC KD KH AS AH", TYPE_CARD::ThreePairs, "AH"},
      {"8S 8C 9D 9H 10S 10H JC JH", TYPE_CARD::FourPairs, "JH"},
      {"3S 3C 4D 4H 5S 5H 6C 6D 7S 7H", TYPE_CARD::FivePairs, "7H"},
      {"3S 3C 4D 4H 5S 5H 6C 6D 7S 7H 8S 8D", TYPE_CARD::SixPairs, "8D"},
  };
  for (const Case& c : cases) {
    const std::optional<Combination> play = PlayRules::Classify(Gs(c.cards));
    // Stops the test on a refusal, because the checks below dereference the optional.
    ASSERT_TRUE(play.has_value()) << c.cards;
    EXPECT_EQ(play->type, c.type) << c.cards;
    EXPECT_EQ(play->top, G(c.top)) << c.cards;
    EXPECT_EQ(play->count(), static_cast<int>(Gs(c.cards).size())) << c.cards;
    // The cards must come back in ascending order whatever order they were given in, as "5D 3S 4H"
    // shows.
    EXPECT_TRUE(std::is_sorted(play->cards.begin(), play->cards.end())) << c.cards;
  }
}

TEST(PlayRules, RefusesWhatIsNoPlay) {
  const char* refused[] = {
      "",
      "3S 4S",                                    // two ranks
      "3S 3C 4S",                                 // neither three of a kind nor a straight
      "3S 5S 6S",                                 // a gap
      "KS AS 2S",                                 // a two in a straight
      "AS 2D 3C",                                 // no wrapping round
      "KS KC AS AC 2D 2H",                        // twos in a run of pairs
      "3S 3C 4D 4H 6S 6H",                        // pairs with a gap
      "3S 3C 3D 4H 4S 5H",                        // three of a kind in a run of pairs
      "3S 3C 4D 4H",                              // two pairs
      "7S 7C 7D 7H 8S",                           // four of a kind and one more
      "3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S",  // the dragon is no play
  };
  for (const char* cards : refused)
    EXPECT_FALSE(PlayRules::Classify(Gs(cards)).has_value()) << cards;
  // These three pass raw ids instead of card text. Two equal ids have the same rank, so without a
  // check for duplicates they would look like a pair. The ids 7 and 60 lie just outside the range
  // 8 to 59, which holds 52 values, as many as a deck has cards.
  EXPECT_FALSE(PlayRules::Classify({8, 8}).has_value()) << "one card twice";
  EXPECT_FALSE(PlayRules::Classify({7}).has_value()) << "no such game id";
  EXPECT_FALSE(PlayRules::Classify({60}).has_value()) << "no such game id";
}

TEST(PlayRules, APlayBeatsTheSameKindWithAHigherTopCard) {
  struct Case {
    const char* play;
    const char* onTable;
    bool beats;
  };
  // Only the top cards are compared once kind and length match. "5S 5H" beats "5C 5D" because 5H
  // is above 5D, even though 5S is the lowest card of the four. Equal tops do not beat each other,
  // as the last row shows.
  const Case cases[] = {
      {"4S", "3H", true},
      {"3H", "3S", true},  // the suit decides within a rank
      {"3S", "3H", false},
      {"2S", "AH", true},
      {"AH", "2S", false},
      {"5S 5H", "5C 5D", true},
      {"5S 5D", "5C 5H", false},
      {"6S 6C", "5H 5D", true},
      {"6S 6C", "9H", false},  // another kind
      {"4C 5D 6H", "3S 4S 5S", true},
      {"4C 5D 6S", "4S 5S 6D", false},
      {"4C 5D 6H", "3S 4S 5S 6S", false},  // another length
      {"8D 8C 8H", "7S 7C 7D", true},
      {"QS KD AC", "JH QH KH", true},
      {"4S 4C 5D 5H 6S 6H", "3S 3C 4D 4H 5S 5C", true},
      {"7S", "7S", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayRules::Beats(Play(c.play), Play(c.onTable)), c.beats)
        << c.play << " on " << c.onTable;
}

TEST(PlayRules, BombsCutTwosAndWeakerBombs) {
  struct Case {
    const char* play;
    const char* onTable;
    bool beats;
  };
  const char* threePairs = "3S 3C 4D 4H 5S 5H";
  const char* quads = "9S 9C 9D 9H";
  const char* fourPairs = "3S 3C 4D 4H 5S 5H 6C 6D";
  const char* fivePairs = "3S 3C 4D 4H 5S 5H 6C 6D 7S 7H";
  // Taken together the rows rank the bombs: three pairs, then four of a kind, then four pairs,
  // then five pairs. Three pairs cut a single two, while four of a kind and four pairs also cut a
  // pair of twos. Bombs of the same kind fall back to the top card, so tens beat nines.
  const Case cases[] = {
      {threePairs, "2H", true},
      {threePairs, "2S 2H", false},
      {threePairs, "AH", false},  // a bomb cuts twos, not aces
      {quads, "2H", true},
      {quads, "2S 2H", true},
      {quads, "2S 2C 2H", false},
      {quads, threePairs, true},
      {quads, "KS", false},
      {fourPairs, "2H", true},
      {fourPairs, "2S 2H", true},
      {fourPairs, threePairs, true},
      {fourPairs, quads, true},
      {fivePairs, fourPairs, true},
      {threePairs, quads, false},
      {quads, fourPairs, false},
      {fourPairs, fivePairs, false},
      {"10S 10C 10D 10H", quads, true},
      {quads, "10S 10C 10D 10H", false},
      {"2S 2C 2D 2H", quads, true},
      {"4S 4C 5D 5H 6S 6H", threePairs, true},
      {"3S 4S 5S", "2H", false},  // a straight is no bomb
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayRules::Beats(Play(c.play), Play(c.onTable)), c.beats)
        << c.play << " on " << c.onTable;
}

}  // namespace

namespace {

TEST(PlayRules, FiveOrMorePairsCutThreeTwosWhereTheHouseAllowsIt) {
  struct Case {
    const char* play;
    bool allowed;  // with the house rule on
  };
  const Case cases[] = {
      {"3S 3C 4D 4H 5S 5H 6C 6D 7S 7H", true},
      {"3S 3C 4D 4H 5S 5H 6C 6D 7S 7H 8C 8D", true},
      {"3S 3C 4D 4H 5S 5H 6C 6D", false},
      {"9S 9C 9D 9H", false},
  };
  // The two sets differ only in the last flag, so any change in the result comes from that flag.
  const SourthCard::Game::HouseRules on{true, true, true};
  const SourthCard::Game::HouseRules off{true, true, false};
  for (const Case& c : cases) {
    EXPECT_EQ(PlayRules::Beats(Play(c.play), Play("2S 2C 2H"), on), c.allowed) << c.play;
    EXPECT_FALSE(PlayRules::Beats(Play(c.play), Play("2S 2C 2H"), off)) << c.play;
    // A single two is cut by every row even with the flag off, which shows that the flag governs
    // three twos and leaves the ordinary bomb rule alone.
    EXPECT_TRUE(PlayRules::Beats(Play(c.play), Play("2H"), off)) << c.play << " on one two";
  }
}

}  // namespace

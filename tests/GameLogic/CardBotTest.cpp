/*
 * Checks what the computer seat plays: fixed hands against the exact cards expected, then random
 * hands against the rules. Check turns a row of text into a CardBot::Situation, and Choice turns
 * the answer back into card names, so a row is compared as a string. The tables go from leading,
 * to answering, to holding back twos and bombs, to not breaking them up. The last test expects no
 * particular cards and holds each choice to PlayRules instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "GameLogic/CardBot.h"
#include "GameLogic/CardId.h"
#include "GameLogic/PlayRules.h"
#include "support/CardNames.h"

namespace {

using CardNames::G;
using CardNames::Gs;
using CardNames::Names;
using SourthCard::Game::CardBot;
using SourthCard::Game::Combination;
using SourthCard::Game::PlayRules;

// An empty string stands for a lead and gives no combination. Cards that make no play come back
// empty as well, so a row meant as an answer needs a real play here.
std::optional<Combination> Table(const std::string& cards) {
  if (cards.empty()) return std::nullopt;
  return PlayRules::Classify(Gs(cards));
}

// What the seat plays, in ascending order, or "pass".
std::string Choice(const CardBot::Situation& s) {
  std::optional<std::vector<int>> cards = CardBot::Choose(s);
  if (!cards) return "pass";
  // Choose may return its cards in any order; sorting by id lets the expected strings run from low
  // to high, with suits in the order S, C, D, H.
  std::sort(cards->begin(), cards->end());
  return Names(*cards);
}

struct Case {
  const char* why;
  const char* hand;
  const char* table;  // "" when the seat leads
  const char* expected;
  // 13 is a full hand, so by default no rival is close to going out. Rows that set mustPlay repeat
  // the 13 because the fields are filled in order.
  int fewestOthers = 13;
  const char* mustPlay = nullptr;
};

void Check(const Case& c) {
  CardBot::Situation s;
  s.hand = Gs(c.hand);
  s.onTable = Table(c.table);
  s.fewestOthers = c.fewestOthers;
  if (c.mustPlay) s.mustPlay = G(c.mustPlay);
  EXPECT_EQ(Choice(s), c.expected) << c.why << ": " << c.hand << " on [" << c.table << "]";
}

TEST(CardBot, LeadsWithItsLowestCombination) {
  // A 1 after the expected play means that a rival holds a single card. It cannot answer a pair,
  // so 7D 7H is led; with singles only, KC is the hardest to beat.
  const Case cases[] = {
      {"the opening holds the three of spades", "3S 5D 5H 7C 9S", "", "3S", 13, "3S"},
      {"a straight up from the lowest card", "3S 4D 5H 9C KS", "", "3S 4D 5H", 13, "3S"},
      {"the lowest pair", "4S 4C 8D JH 2S", "", "4S 4C"},
      {"twos wait", "2S 2H 9D", "", "9D"},
      {"a whole hand that is one play goes out", "7S 8D 9C", "", "7S 8D 9C"},
      {"a four of a kind is kept", "5S 5C 5D 5H 9S JD", "", "9S"},
      {"a run of pairs is kept", "3S 3C 4D 4H 5S 5H 8S", "", "8S"},
      {"with only bombs and twos the bomb goes", "5S 5C 5D 5H 2H", "", "5S 5C 5D 5H"},
      {"a rival with one card gets no single", "4S 7D 7H KC", "", "7D 7H", 1},
      {"with nothing else the highest single", "4S 7D KC", "", "KC", 1},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CardBot, AnswersWithTheLowestPlayThatBeats) {
  // Lowest does not mean the lowest card that beats: on 5S the hand 4C 6D 6H 9S 2H gives 9S, since
  // 6D would split a pair. Within a rank the suit decides, so 5H beats 5D.
  const Case cases[] = {
      {"a loose card before a pair is broken", "4C 6D 6H 9S 2H", "5S", "9S"},
      {"a pair is broken when nothing else beats", "6D 6H 2H", "5S", "6D"},
      {"a higher suit of the same rank", "5H 9C", "5D", "5H"},
      {"the lowest pair", "7S 7C 8D 8H 8S", "6S 6H", "7S 7C"},
      {"a straight of the same length", "4S 5D 6H 7C 7D", "3S 4C 5H", "4S 5D 6H"},
      {"the longer straight", "4S 5D 6H 7C", "3S 4C 5H 6D", "4S 5D 6H 7C"},
      {"three of a kind", "9S 9C 9D JH", "8S 8C 8D", "9S 9C 9D"},
      {"nothing beats", "3S 4D", "KS", "pass"},
      {"another kind does not answer", "3S 3D 9H", "4C 5D 6S", "pass"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CardBot, KeepsTwosAndBombsForWhenTheyMatter) {
  // The same five cards are tried on KS twice: with rivals at 13 the seat passes, with one at 2 it
  // plays 2H. Cut to three cards, 2H 4S 4C, the hand spends the two even with rivals at 13.
  const Case cases[] = {
      {"a two waits for a better moment", "2H 4S 4C 9D 10D", "KS", "pass"},
      {"a two takes an ace", "2H 4S 4C 9D 10D", "AS", "2H"},
      {"a two near the end of the game", "2H 4S 4C 9D 10D", "KS", "2H", 2},
      {"a two when its own hand is nearly out", "2H 4S 4C", "KS", "2H", 13},
      {"a four of a kind is not broken for a single", "8S 8C 8D 8H JS", "7S", "JS"},
      {"nor to pass nothing", "8S 8C 8D 8H 3S", "7S", "pass"},
      {"three pairs cut a two", "3S 3C 4D 4H 5S 5H 9D", "2S", "3S 3C 4D 4H 5S 5H"},
      {"four of a kind cut a pair of twos", "6S 6C 6D 6H 9D 10D", "2S 2C", "6S 6C 6D 6H"},
      {"a higher bomb cuts a bomb", "JS JC JD JH 4C", "9S 9C 9D 9H", "JS JC JD JH"},
      {"a bomb does not go on a king", "6S 6C 6D 6H 9D 10D", "KH", "pass"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CardBot, BreaksNoFourOfAKindOrRunOfPairsWhenAPlayThatKeepsThemWillDo) {
  // In the row with 5S 5C 6S 6C and four sevens, three pairs could be formed from two of the
  // sevens, but that would destroy the four, so the four is played by itself.
  const Case cases[] = {
      {"the opening leads the four of threes whole", "3S 3C 3D 3H 4S 5D 9C", "", "3S 3C 3D 3H", 13,
       "3S"},
      {"the opening's straight stops short of a four", "3S 4S 4C 4D 4H 5D 9C", "", "3S", 13, "3S"},
      {"the opening leads its run of pairs whole", "3S 3C 4D 4H 5S 5H 9C", "", "3S 3C 4D 4H 5S 5H",
       13, "3S"},
      {"the four alone cuts a two rather than three pairs made from it",
       "5S 5C 6S 6C 7S 7C 7D 7H 10D", "2S", "7S 7C 7D 7H"},
      {"three pairs apart from the four cut a two", "3S 3C 4D 4H 5S 5H 9S 9C 9D 9H", "2S",
       "3S 3C 4D 4H 5S 5H"},
      {"a whole run of four pairs rather than three of them", "6S 6C 7S 7C 8S 8C 9S 9C JD", "2H",
       "6S 6C 7S 7C 8S 8C 9S 9C"},
      {"a rival with one card: the highest single outside a bomb", "4S 9D AS AC AD AH", "", "9D",
       1},
      {"near the end a loose card before a card of the four", "8S 8C 8D 8H JS", "7S", "JS", 2},
  };
  for (const Case& c : cases) Check(c);
}

// Random hands and tables: whatever the seat chooses is its own cards, a play, beats the table
// and holds the card it must; a seat that leads never passes.
TEST(CardBot, NeverChoosesAnIllegalPlay) {
  for (int seed = 0; seed < 400; ++seed) {
    // Seeding with the loop number makes a reported seed enough to repeat the failing deal.
    std::mt19937 random(static_cast<unsigned>(seed));
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), SourthCard::Game::CardId::kLowest);
    std::shuffle(deck.begin(), deck.end(), random);
    // Hand sizes run through 1 to 13 with the seed: seed 0 gives one card, seed 25 gives thirteen.
    const int size = 1 + seed % 13;
    CardBot::Situation s;
    s.hand.assign(deck.begin(), deck.begin() + size);
    s.fewestOthers = 1 + seed % 13;
    const bool leads = seed % 3 == 0;
    if (!leads) {
      // A table play from the rest of the deck: what another seat would lead there.
      CardBot::Situation other;
      // Places 13 to 25 never overlap the hand, which uses at most places 0 to 12, so no card is
      // held twice.
      other.hand.assign(deck.begin() + 13, deck.begin() + 26);
      other.onTable = std::nullopt;
      // Dereferenced without a check, which relies on the rule tested below that a leading seat
      // never passes.
      std::vector<int> led = *CardBot::Choose(other);
      s.onTable = PlayRules::Classify(led);
      ASSERT_TRUE(s.onTable.has_value()) << "seed " << seed << ": the lead " << Names(led);
    }
    // Applies when the seed divides by 6. The index stays inside the hand: seed 12 has 13 cards
    // and forces the card at place 12.
    if (leads && seed % 2 == 0) s.mustPlay = s.hand[static_cast<size_t>(seed) % s.hand.size()];
    const std::optional<std::vector<int>> chosen = CardBot::Choose(s);
    if (leads) {
      ASSERT_TRUE(chosen.has_value()) << "seed " << seed;
    }
    // Passing is allowed when there is a play to beat, and then there are no cards to examine.
    if (!chosen) continue;
    for (int id : *chosen)
      EXPECT_NE(std::find(s.hand.begin(), s.hand.end(), id), s.hand.end())
          << "seed " << seed << ": not in the hand";
    const std::optional<Combination> play = PlayRules::Classify(*chosen);
    ASSERT_TRUE(play.has_value()) << "seed " << seed << ": " << Names(*chosen);
    if (s.onTable) {
      EXPECT_TRUE(PlayRules::Beats(*play, *s.onTable)) << "seed " << seed;
    }
    if (s.mustPlay >= 0) {
      EXPECT_NE(std::find(chosen->begin(), chosen->end(), s.mustPlay), chosen->end())
          << "seed " << seed;
    }
  }
}

}  // namespace

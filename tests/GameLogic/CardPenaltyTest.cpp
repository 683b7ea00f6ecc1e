/*
 * Tests what a card game costs the players: instant wins at the deal, penalties for cards left,
 * cuts paid during play, and leaving early. Several tests start from QuietDeal, move chosen cards
 * with Give, lay the hands out as a deck with DeckDealing and drive CardGame through Begin, Play
 * and Pass to a GameResult. Amounts are gold at a stake of 100. The last test plays whole games
 * under all eight rule settings and compares what each loser pays at the end with OwedForHand, a
 * pricing kept apart from the game's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "GameLogic/CardBot.h"
#include "GameLogic/CardGame.h"
#include "GameLogic/CardPayments.h"
#include "GameLogic/InstantWins.h"
#include "GameLogic/PlayRules.h"
#include "support/CardNames.h"

namespace {

using CardNames::G;
using CardNames::Gs;
using CardNames::Names;
using SourthCard::Game::CardBot;
using SourthCard::Game::CardGame;
using SourthCard::Game::CardPayments;
using SourthCard::Game::Charge;
using SourthCard::Game::Combination;
using SourthCard::Game::GameResult;
using SourthCard::Game::HouseRules;
using SourthCard::Game::InstantWin;
using SourthCard::Game::InstantWins;
using SourthCard::Game::PlayRules;
using Refusal = CardGame::Refusal;
using Hands = std::vector<std::vector<int>>;

constexpr int64_t kStake = 100;
// Far more than any charge in these tests, so a seat with this purse pays in full.
constexpr int64_t kPlenty = 1'000'000;

// Game ids 52 to 59, the aces and twos, are deck ids 0 to 7; the other ids are the same in both
// forms.
int DeckIdOf(int gameId) { return gameId >= 52 ? gameId - 52 : gameId; }

// The deck that deals `hands` round the table from seat 0.
std::vector<int> DeckDealing(const Hands& hands) {
  std::vector<int> deck;
  // The outer loop is the round and the inner one the seat, so the number of hands sets the number
  // of seats: with two hands, places 0, 2, 4 go to seat 0. Each hand needs at least thirteen
  // cards.
  for (size_t card = 0; card < 13; ++card)
    for (const std::vector<int>& hand : hands) deck.push_back(DeckIdOf(hand[card]));
  return deck;
}

// A deal with nothing in it: each seat holds one card of every rank but one and a pair of
// another (seat 0 has no ace and two kings, seat 1 no king and two aces, seat 2 no queen and two
// jacks, seat 3 no jack and two queens), so no instant win, no bomb and one two each. Seat 0
// holds the three of spades.
Hands QuietDeal() {
  Hands hands(4);
  // If every rank were shared out by suit, each seat would hold all thirteen ranks, which is a
  // dragon. Giving some ranks twice to one seat and not at all to another leaves a gap in every
  // hand.
  for (int rank = 2; rank <= 14; ++rank) {
    std::vector<int> holders;
    switch (rank) {
      case 11:  // jacks
        holders = {0, 1, 2, 2};
        break;
      case 12:  // queens
        holders = {0, 1, 3, 3};
        break;
      case 13:  // aces
        holders = {1, 1, 2, 3};
        break;
      case 10:  // kings
        holders = {0, 0, 2, 3};
        break;
      default:
        holders = {0, 1, 2, 3};
    }
    // The place in holders is the suit and the value is the seat: {0, 1, 2, 2} sends spades to
    // seat 0, clubs to seat 1, and diamonds and hearts to seat 2. Ranks are taken in ascending
    // order, so the hands come out sorted.
    for (int suit = 0; suit < 4; ++suit)
      hands[static_cast<size_t>(holders[static_cast<size_t>(suit)])].push_back(rank * 4 + suit);
  }
  return hands;
}

// Moves `cards` into seat `seat`'s hand, each in exchange for a card of that seat that is not
// asked for (never its three of spades), which goes to the card's owner.
void Give(Hands& hands, int seat, const std::string& cards) {
  const std::vector<int> wanted = Gs(cards);
  auto& mine = hands[static_cast<size_t>(seat)];
  for (int card : wanted) {
    // A card already held needs no swap, so asking for it only keeps it from being given away
    // during this call.
    if (std::find(mine.begin(), mine.end(), card) != mine.end()) continue;
    for (auto& other : hands) {
      const auto at = std::find(other.begin(), other.end(), card);
      if (at == other.end()) continue;
      // Sorting puts the highest card last, so the search from the back gives up the highest
      // spare. Here other is never the same hand as mine, which lacks the card, so at stays valid.
      std::sort(mine.begin(), mine.end());
      const auto spare = std::find_if(mine.rbegin(), mine.rend(), [&](int id) {
        return id != 8 && std::find(wanted.begin(), wanted.end(), id) == wanted.end();
      });
      // A failed ASSERT leaves only this helper, not the test that called it. It would mean that
      // every card of the seat is wanted or is the three of spades.
      ASSERT_NE(spare, mine.rend());
      *at = *spare;
      *spare = card;
      // The swap is one for one, so all hands keep thirteen cards. Protection lasts for one call
      // only: a later Give to another seat may take cards handed out earlier.
      break;
    }
  }
  for (auto& hand : hands) std::sort(hand.begin(), hand.end());
}

TEST(InstantWins, FindsTheStrongestHandThatWinsAsDealt) {
  struct Case {
    const char* hand;
    // Four threes count only when this is true; the same hand is listed with both values.
    bool firstGame;
    InstantWin expected;
  };
  // Hands that fit two kinds show which one is reported: four twos over four threes, and six pairs
  // over a run of five. A dragon needs every rank from three to ace, with any thirteenth card. For
  // six pairs, four of a kind counts as two pairs and three of a kind as one.
  const Case cases[] = {
      {"2S 2C 2D 2H 3S 5C 7D 9H JS KC AD 4H 6S", false, InstantWin::kFourTwos},
      {"2S 2C 2D 2H 3S 3C 3D 3H 5S 7C 9D JH KS", true, InstantWin::kFourTwos},
      {"3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S", false, InstantWin::kDragon},
      {"3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH AS", false, InstantWin::kDragon},
      {"3S 4C 5D 6H 7S 8C 9D 10H JS QC KD 2H 2S", false, InstantWin::kNone},  // no ace
      {"3S 3C 5D 5H 7S 7C 9D 9H JS JC KD KH AS", false, InstantWin::kSixPairs},
      {"3S 3C 3D 3H 5S 5C 7D 7H 9S 9C JD JH AS", false, InstantWin::kSixPairs},
      {"3S 3C 3D 5H 5S 7C 7D 9H 9S JC JD AH AS", false, InstantWin::kSixPairs},
      {"3S 3C 4D 4H 5S 5C 6D 6H 7S 7C 9D 9H JS", false, InstantWin::kSixPairs},
      {"3S 3C 4D 4H 5S 5C 6D 6H 7S 7C 9D JH QS", false, InstantWin::kFivePairRun},
      {"10S 10C JD JH QS QC KD KH AS AC 3D 5H 7S", false, InstantWin::kFivePairRun},
      {"3S 3C 4D 4H 5S 5C 6D 6H 8S 8C 10D JH QS", false, InstantWin::kNone},  // a gap
      {"JS JC QD QH KS KC AD AH 2S 2C 4D 6H 8S", false, InstantWin::kNone},   // twos end no run
      {"3S 3C 3D 3H 5S 7C 9D JH KS AC 2D 6H 8S", true, InstantWin::kFourThrees},
      {"3S 3C 3D 3H 5S 7C 9D JH KS AC 2D 6H 8S", false, InstantWin::kNone},
      {"4S 4C 4D 4H 5S 7C 9D JH KS AC 2D 6H 8S", true, InstantWin::kNone},
      {"3S 5C 7D 9H JS KC 2D 4H 6S 8C 10D QH QS", true, InstantWin::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InstantWins::Find(Gs(c.hand), c.firstGame), c.expected)
        << c.hand << (c.firstGame ? " in a first game" : "");
}

TEST(CardGame, AnInstantWinEndsTheGameAtTheDealAndEveryOtherSeatPaysAsTheLast) {
  struct Case {
    const char* why;
    std::vector<std::pair<int, const char*>> give;
    HouseRules rules;
    int winner;  // -1: the game is played
    InstantWin kind;
  };
  // Default house rules, under which the instant wins below are played.
  const HouseRules common;
  const HouseRules off{false, true, true};
  // In the last row seats 2 and 3 both hold six pairs. Seat 0 has the three of spades, and going
  // round from it seat 2 comes before seat 3, so seat 2 wins.
  const Case cases[] = {
      {"nothing dealt", {}, common, -1, InstantWin::kNone},
      {"four twos", {{2, "2S 2C 2D 2H"}}, common, 2, InstantWin::kFourTwos},
      {"four twos, not played by this house", {{2, "2S 2C 2D 2H"}}, off, -1, InstantWin::kNone},
      {"a dragon beats six pairs",
       {{3, "3C 3D 5S 5C 7S 7C 9S 9C JS JC 10S 10C"}, {1, "3H 4S 5D 6S 7D 8S 9D 10D JD QS KS AS"}},
       common,
       1,
       InstantWin::kDragon},
      {"five consecutive pairs",
       {{1, "5C 5D 6C 6D 7C 7D 8C 8D 9C 9D"}},
       common,
       1,
       InstantWin::kFivePairRun},
      {"four threes in the table's first game",
       {{3, "3C 3D 3H"}, {0, "3S"}},
       common,
       -1,
       InstantWin::kNone},
      {"two of one kind: the seat that would play first",
       {{3, "4S 4C 6S 6C 8S 8C 10S 10C QS QC AS AC"}, {2, "4D 4H 6D 6H 8D 8H 10D 10H QD QH AD AH"}},
       common,
       2,
       InstantWin::kSixPairs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Hands hands = QuietDeal();
    // Applied in the order listed, so a later seat may take cards from an earlier one. The lists
    // for one table should not ask for the same card twice.
    for (const auto& [seat, cards] : c.give) Give(hands, seat, cards);
    CardGame game(4, c.rules);
    ASSERT_TRUE(game.Deal(DeckDealing(hands)));
    // Begin looks for an instant win before anyone plays: -1 means that the game is already over,
    // and any other value is the seat that opens.
    const int opener = game.Begin();
    if (c.winner < 0) {
      EXPECT_GE(opener, 0) << "the game is played";
      EXPECT_EQ(game.CurrentPhase(), CardGame::Phase::kPlaying);
      continue;
    }
    EXPECT_EQ(opener, -1);
    EXPECT_EQ(game.CurrentPhase(), CardGame::Phase::kOver);
    EXPECT_EQ(game.Winner(), c.winner);
    EXPECT_EQ(game.InstantWinOf(), c.kind);
    EXPECT_EQ(game.Play(c.winner, {game.Hand(c.winner).front()}), Refusal::kNotYourTurn);
    // Seat 1 holds less than the 300 a last place owes, so when it loses it pays 250. If seat 2
    // wins, it collects 300 + 250 + 300 = 850.
    const std::vector<int64_t> gold{kPlenty, 250, kPlenty, kPlenty};
    const GameResult result = game.Result(gold, kStake);
    EXPECT_EQ(result.instantWin, c.kind);
    EXPECT_EQ(result.winner, c.winner);
    int64_t sum = 0;
    for (int seat = 0; seat < 4; ++seat) {
      sum += result.amounts[static_cast<size_t>(seat)];
      if (seat == c.winner) continue;
      EXPECT_EQ(result.amounts[static_cast<size_t>(seat)],
                -std::min<int64_t>(gold[static_cast<size_t>(seat)], 3 * kStake))
          << "seat " << seat << " pays as a last place, no more than it holds";
    }
    EXPECT_EQ(sum, 0) << "gold only changes hands";
  }
}

TEST(CardGame, FourThreesWinOnlyTheTablesFirstGame) {
  Hands first = QuietDeal();
  Give(first, 1, "2S 2C 2D 2H");
  Hands second = QuietDeal();
  // The first call gives away seat 3's highest cards for the threes it lacks. The one for 4S
  // changes nothing, as seat 0 holds that card. The last takes the three of spades from seat 0,
  // which is allowed: Give spares that card only in the hand that receives. Seat 3's other threes
  // stay because higher cards go first.
  Give(second, 3, "3C 3D 3H");
  Give(second, 0, "4S");
  // Seat 3 now holds 3C 3D 3H and seat 0 the 3S: give seat 3 the spade too.
  Give(second, 3, "3S");
  CardGame game;
  // The hands in second are dealt in the first and third games, so the same cards win once and are
  // merely played the next time.
  ASSERT_TRUE(game.Deal(DeckDealing(second)));
  EXPECT_EQ(game.Begin(), -1);
  EXPECT_EQ(game.InstantWinOf(), InstantWin::kFourThrees) << "in the first game";
  ASSERT_TRUE(game.Deal(DeckDealing(first)));
  EXPECT_EQ(game.Begin(), -1);
  EXPECT_EQ(game.InstantWinOf(), InstantWin::kFourTwos);
  ASSERT_TRUE(game.Deal(DeckDealing(second)));
  // Seat 1 won the game in between with four twos, so it opens, although seat 3 holds the three of
  // spades.
  EXPECT_EQ(game.Begin(), 1) << "the last winner opens; four threes no longer win";
}

// A game of two seats played to its end: seat 0 opens with the three of spades, seat 1 answers
// once with `answer` (or never plays), and seat 0 then plays its cards one by one while seat 1
// passes. What seat 1 pays is the case.
TEST(CardGame, ALoserPaysForTwosAndBombsLeftAndMostForNeverPlaying) {
  // One expected line of the bill: count is how many of the thing are charged, and amount is the
  // gold for all of them together.
  struct Expected {
    Charge charge;
    int count;
    int64_t amount;
  };
  struct Case {
    const char* why;
    const char* loser;
    const char* answer;  // nullptr: never plays
    HouseRules rules;
    int64_t gold;
    std::vector<Expected> lines;
  };
  // Instant wins are off in both settings, because the winner's hand is filled with low cards and
  // may hold six pairs or a long run by chance.
  const HouseRules penalties{false, true, true};
  const HouseRules plain{false, false, true};
  const char* twos = "2S 2C 2D 3C 5D 6H 7C 8D 9H 10C JD QH KC";
  // At a table of two the last place owes one stake, and kCong is twice that. A black two costs
  // one stake, a red two and three pairs two, four of a kind three, four pairs four. In the last
  // row the loser has 250: the place takes 100, the black twos get 150 of their 200, and the red
  // two stays on the bill with 0.
  const Case cases[] = {
      {"nothing left to pay for",
       "3C 4C 5D 6H 7C 8D 9H 10C JD QH KC AD AH",
       "3C",
       penalties,
       kPlenty,
       {{Charge::kPlace, 1, 100}}},
      {"twos, black and red priced apart",
       twos,
       "3C",
       penalties,
       kPlenty,
       {{Charge::kPlace, 1, 100}, {Charge::kBlackTwo, 2, 200}, {Charge::kRedTwo, 1, 200}}},
      {"four of a kind",
       "7S 7C 7D 7H 3C 5D 9H 10C JD QH KC AD 4H",
       "3C",
       penalties,
       kPlenty,
       {{Charge::kPlace, 1, 100}, {Charge::kFourOfAKind, 1, 300}}},
      {"three consecutive pairs",
       "8S 8C 9D 9H 10S 10C 3C 5D 6H QH KC AD 4H",
       "3C",
       penalties,
       kPlenty,
       {{Charge::kPlace, 1, 100}, {Charge::kThreePairs, 1, 200}}},
      {"four consecutive pairs are one bomb",
       "8S 8C 9D 9H 10S 10C JD JH 3C 5D QH KC AD",
       "3C",
       penalties,
       kPlenty,
       {{Charge::kPlace, 1, 100}, {Charge::kFourPairs, 1, 400}}},
      {"four of a kind inside a run of pairs",
       "6S 6C 6D 6H 7S 7C 8D 8H 3C 5D QH KC AD",
       "3C",
       penalties,
       kPlenty,
       {{Charge::kPlace, 1, 100}, {Charge::kThreePairs, 1, 200}, {Charge::kFourOfAKind, 1, 300}}},
      {"four twos are four twos",
       "2S 2C 2D 2H 3C 5D 6H 7C 8D 9H 10C JD QH",
       "3C",
       penalties,
       kPlenty,
       {{Charge::kPlace, 1, 100}, {Charge::kBlackTwo, 2, 200}, {Charge::kRedTwo, 2, 400}}},
      {"a pair of aces and kings is no bomb",
       "AS AC KD KH 3C 5D 6H 7C 8D 9H 10C JD QH",
       "3C",
       penalties,
       kPlenty,
       {{Charge::kPlace, 1, 100}}},
      {"never played",
       "3C 4C 5D 6H 7C 8D 9H 10C JD QH KC AD AH",
       nullptr,
       penalties,
       kPlenty,
       {{Charge::kCong, 1, 200}}},
      {"never played, with a two",
       "3C 4C 5D 6H 7C 8D 9H 10C JD QH KC AD 2H",
       nullptr,
       penalties,
       kPlenty,
       {{Charge::kCong, 1, 200}, {Charge::kRedTwo, 1, 200}}},
      {"this house plays no penalties", twos, nullptr, plain, kPlenty, {{Charge::kPlace, 1, 100}}},
      {"no more than the loser holds",
       twos,
       "3C",
       penalties,
       250,
       {{Charge::kPlace, 1, 100}, {Charge::kBlackTwo, 2, 150}, {Charge::kRedTwo, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<int> loser = Gs(c.loser);
    // The winner gets the three of spades and then the lowest cards the loser does not hold. Twos
    // are left out, so no charge for a two can come from this hand. The ids are added in ascending
    // order.
    std::vector<int> winner{8};
    for (int id = 9; winner.size() < 13; ++id)
      if (id / 4 != 14 && std::find(loser.begin(), loser.end(), id) == loser.end())
        winner.push_back(id);
    // Only two hands are dealt, 26 cards in all, so the rest of the pack plays no part.
    CardGame game(2, c.rules);
    ASSERT_TRUE(game.Deal(DeckDealing({winner, loser})));
    ASSERT_EQ(game.Begin(), 0);
    ASSERT_EQ(game.Play(0, {8}), Refusal::kNone);
    // The answer 3C beats 3S by suit alone. It makes the loser a seat that has played, which is
    // the whole difference between kPlace and kCong.
    if (c.answer) {
      ASSERT_EQ(game.Play(1, Gs(c.answer)), Refusal::kNone);
    } else {
      ASSERT_EQ(game.Pass(1), Refusal::kNone);
    }
    while (game.CurrentPhase() == CardGame::Phase::kPlaying) {
      // Seat 1 passes every time from here on. At a table of two that ends the trick, so seat 0
      // leads again with an empty table.
      if (game.Turn() == 1) {
        ASSERT_EQ(game.Pass(1), Refusal::kNone);
        continue;
      }
      const auto& hand = game.Hand(0);
      // Takes the lowest card that may be played: any card on an empty table, otherwise one above
      // the top card. After the answer 3C, which is 9, that means an id of at least 10.
      const auto next = std::find_if(hand.begin(), hand.end(), [&](int id) {
        return !game.OnTable() || id > game.OnTable()->top;
      });
      ASSERT_NE(next, hand.end());
      ASSERT_EQ(game.Play(0, {*next}), Refusal::kNone);
    }
    ASSERT_EQ(game.Winner(), 0);
    const GameResult result = game.Result({kPlenty, c.gold}, kStake);
    // An ASSERT, because the loop below indexes both lists by the same k.
    ASSERT_EQ(result.lines.size(), c.lines.size());
    int64_t paid = 0;
    for (size_t k = 0; k < c.lines.size(); ++k) {
      const GameResult::Line& line = result.lines[k];
      EXPECT_EQ(line.payer, 1) << "line " << k;
      EXPECT_EQ(line.payee, 0) << "line " << k;
      EXPECT_EQ(line.charge, c.lines[k].charge) << "line " << k;
      EXPECT_EQ(line.count, c.lines[k].count) << "line " << k;
      EXPECT_EQ(line.amount, c.lines[k].amount) << "line " << k;
      paid += line.amount;
    }
    EXPECT_EQ(result.amounts, (std::vector<int64_t>{paid, -paid})) << "gold only changes hands";
  }
}

// Cuts are paid the moment they are made, by the seat cut to the cutter; a bomb that cuts a cut
// is paid all the chain has cost.
TEST(CardGame, ACutIsPaidAtOnceAndAChainGoesToTheLastCutter) {
  struct Move {
    int seat;
    const char* cards;  // nullptr to pass
  };
  struct Cut {
    // Which seat pays which, in the order the cuts are made.
    int payer, payee;
    int64_t amount;
  };
  struct Case {
    const char* why;
    std::vector<std::pair<int, const char*>> give;
    std::vector<Move> moves;
    HouseRules rules;
    std::vector<int64_t> gold;
    std::vector<Cut> cuts;
  };
  const HouseRules common{false, true, true};
  const HouseRules plain{false, false, true};
  // Seat 1 has the two to be cut and seats 2, 3 and 0 have bombs of rising strength, so each move
  // after the two cuts the one before. Seat 0 also has the three of spades to open with.
  const std::vector<std::pair<int, const char*>> chainHands{
      {1, "2H"}, {2, "5S 5C 6D 6H 7S 7C"}, {3, "9S 9C 9D 9H"}, {0, "3S JS JC QD QH KS KC AD AS"}};
  const std::vector<Move> chain{{0, "3S"},
                                {1, "2H"},
                                {2, "5S 5C 6D 6H 7S 7C"},
                                {3, "9S 9C 9D 9H"},
                                {0, "JS JC QD QH KS KC AD AS"}};
  const std::vector<int64_t> plenty(4, kPlenty);
  // A cut costs the price of what was cut plus what the chain had cost before. 2H is worth 200.
  // Cutting the three pairs adds 200, which makes 400, and cutting the four nines adds 300, which
  // makes 700. With small purses, seat 2 pays its 150 plus the 200 just received, 350, and seat 3
  // pays 300 + 350 = 650.
  const Case cases[] = {
      {"a chain of three cuts",
       chainHands,
       chain,
       common,
       plenty,
       {{1, 2, 200}, {2, 3, 400}, {3, 0, 700}}},
      {"a cut seat pays no more than it holds",
       chainHands,
       chain,
       common,
       {kPlenty, kPlenty, 150, 300},
       {{1, 2, 200}, {2, 3, 350}, {3, 0, 650}}},
      {"no cuts paid at this house", chainHands, chain, plain, plenty, {}},
      {"a higher two is no cut: the cut pays for the two it beat",
       {{1, "2S"}, {2, "2D"}, {3, "5S 5C 6D 6H 7S 7C"}},
       {{0, "3S"}, {1, "2S"}, {2, "2D"}, {3, "5S 5C 6D 6H 7S 7C"}},
       common,
       plenty,
       {{2, 3, 200}}},
      {"a new trick starts a new chain",
       {{1, "2C"}, {2, "5S 5C 6D 6H 7S 7C 4D"}, {3, "2H"}, {0, "3S 9S 9C 9D 9H"}},
       {{0, "3S"},
        {1, "2C"},
        {2, "5S 5C 6D 6H 7S 7C"},
        {3, nullptr},
        {0, nullptr},
        {1, nullptr},
        {2, "4D"},
        {3, "2H"},
        {0, "9S 9C 9D 9H"}},
       common,
       plenty,
       {{1, 2, 100}, {3, 0, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Hands hands = QuietDeal();
    for (const auto& [seat, cards] : c.give) Give(hands, seat, cards);
    CardGame game(4, c.rules);
    ASSERT_TRUE(game.Deal(DeckDealing(hands)));
    // The purses are set before the first move because cuts are paid during play, long before a
    // result is asked for.
    game.SetPurses(c.gold, kStake);
    ASSERT_EQ(game.Begin(), 0);
    size_t cuts = 0;
    for (const Move& m : c.moves) {
      const Refusal taken = m.cards ? game.Play(m.seat, Gs(m.cards)) : game.Pass(m.seat);
      ASSERT_EQ(taken, Refusal::kNone) << "seat " << m.seat << " " << (m.cards ? m.cards : "pass")
                                       << " holding " << Names(game.Hand(m.seat));
      // Asked after every move, passes included. A cut still reported after the move that followed
      // it would be counted again and exceed the expected number.
      if (game.LastCut()) {
        ASSERT_LT(cuts, c.cuts.size()) << "seat " << m.seat << " cut";
        EXPECT_EQ(game.LastCut()->payer, c.cuts[cuts].payer) << "cut " << cuts;
        EXPECT_EQ(game.LastCut()->payee, c.cuts[cuts].payee) << "cut " << cuts;
        EXPECT_EQ(game.LastCut()->amount, c.cuts[cuts].amount) << "cut " << cuts;
        EXPECT_EQ(game.LastCut()->charge, Charge::kCut);
        ++cuts;
      }
    }
    EXPECT_EQ(cuts, c.cuts.size());
    EXPECT_EQ(game.Cuts().size(), c.cuts.size());
    // Leaving now, the result still lists the cuts as paid.
    const GameResult left = game.Forfeit(1, c.gold, kStake);
    size_t listed = 0;
    // The result also holds what leaving itself costs, so only lines marked inPlay are counted. At
    // the house without penalties that number is 0.
    for (const GameResult::Line& line : left.lines) listed += line.inPlay ? 1 : 0;
    EXPECT_EQ(listed, c.cuts.size());
  }
}

TEST(CardGame, APlayOfAnotherKindIsRefusedAsSuchAndTheHouseDecidesWhatCutsThreeTwos) {
  struct Move {
    int seat;
    const char* cards;  // nullptr to pass
  };
  struct Case {
    const char* why;
    std::vector<std::pair<int, const char*>> give;
    std::vector<Move> before;
    Move move;
    HouseRules rules;
    Refusal expected;
  };
  // The third field alone differs between these two settings: whether five consecutive pairs may
  // cut three twos.
  const HouseRules common{false, true, true};
  const HouseRules noFivePairs{false, true, false};
  const std::vector<std::pair<int, const char*>> twosAndPairs{{0, "3S 2S 2C 2D"},
                                                              {1, "4C 4D 5C 5D 6C 6D 7C 7D 8C 8D"}};
  // The other seats pass on the three of spades, so seat 0 wins the trick and may lead its three
  // twos.
  const std::vector<Move> threeTwosLed{
      {0, "3S"}, {1, nullptr}, {2, nullptr}, {3, nullptr}, {0, "2S 2C 2D"}};
  // A lower play of the same kind gives kDoesNotBeat, while a play that cannot answer this table
  // at all gives kWrongKind. That includes a bomb too weak for what lies there, such as three
  // pairs on a pair of twos.
  const Case cases[] = {
      {"a pair on a straight",
       {{1, "6C 6D"}},
       {{0, "3S 4S 5S"}},
       {1, "6C 6D"},
       common,
       Refusal::kWrongKind},
      {"a lower pair on a pair",
       {{0, "3S 8S 8C"}, {1, "6C 6D"}},
       {{0, "3S"}, {1, nullptr}, {2, nullptr}, {3, nullptr}, {0, "8S 8C"}},
       {1, "6C 6D"},
       common,
       Refusal::kDoesNotBeat},
      {"three pairs on a pair of twos",
       {{0, "3S 2S 2C"}, {1, "4C 4D 5C 5D 6C 6D"}},
       {{0, "3S"}, {1, nullptr}, {2, nullptr}, {3, nullptr}, {0, "2S 2C"}},
       {1, "4C 4D 5C 5D 6C 6D"},
       common,
       Refusal::kWrongKind},
      {"five pairs cut three twos at a house that allows it",
       twosAndPairs,
       threeTwosLed,
       {1, "4C 4D 5C 5D 6C 6D 7C 7D 8C 8D"},
       common,
       Refusal::kNone},
      {"five pairs do not cut three twos at a house that does not",
       twosAndPairs,
       threeTwosLed,
       {1, "4C 4D 5C 5D 6C 6D 7C 7D 8C 8D"},
       noFivePairs,
       Refusal::kWrongKind},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Hands hands = QuietDeal();
    for (const auto& [seat, cards] : c.give) Give(hands, seat, cards);
    CardGame game(4, c.rules);
    ASSERT_TRUE(game.Deal(DeckDealing(hands)));
    ASSERT_EQ(game.Begin(), 0);
    for (const Move& m : c.before) {
      const Refusal taken = m.cards ? game.Play(m.seat, Gs(m.cards)) : game.Pass(m.seat);
      ASSERT_EQ(taken, Refusal::kNone) << "seat " << m.seat << " " << (m.cards ? m.cards : "pass")
                                       << " holding " << Names(game.Hand(m.seat));
    }
    // CheckPlay has to leave the game alone: in the row that expects kNone, Play could not succeed
    // afterwards if the check had already made the move. Each move tried here is a play, so its
    // cards are never nullptr.
    EXPECT_EQ(game.CheckPlay(c.move.seat, Gs(c.move.cards)), c.expected);
    EXPECT_EQ(game.Play(c.move.seat, Gs(c.move.cards)), c.expected);
  }
}

TEST(CardGame, ASeatThatLeavesPaysEveryOtherSeat) {
  CardGame game(4, HouseRules{false, true, true});
  ASSERT_TRUE(game.Deal(DeckDealing(QuietDeal())));
  ASSERT_EQ(game.Begin(), 0);
  ASSERT_EQ(game.Play(0, {8}), Refusal::kNone);
  const GameResult result = game.Forfeit(1, {kPlenty, 250, kPlenty, kPlenty}, kStake);
  // Seats 2 and 3 get 100 each and seat 0 the last 50, which together are the 250 the leaver held.
  EXPECT_EQ(result.amounts, (std::vector<int64_t>{50, -250, 100, 100}));
  // Leaving ends the game for the whole table, so a second call has no game to charge for, even
  // with full purses.
  EXPECT_EQ(game.CurrentPhase(), CardGame::Phase::kNoGame);
  const GameResult again = game.Forfeit(1, {kPlenty, kPlenty, kPlenty, kPlenty}, kStake);
  EXPECT_EQ(again.amounts, (std::vector<int64_t>(4, 0))) << "no game, nothing to pay";
}

// What a loser owes for its hand, worked out here from the ranks and suits alone.
int64_t OwedForHand(const std::vector<int>& hand) {
  std::map<int, int> ranks;
  // Counted in stakes, not gold; the caller multiplies by kStake and applies the purse limit.
  int64_t stakes = 0;
  for (int id : hand) {
    ++ranks[id / 4];
    // Suits 0 and 1 are black and cost one stake, 2 and 3 are red and cost two, so 2S 2C 2D comes
    // to 1 + 1 + 2 = 4.
    if (id / 4 == 14) stakes += id % 4 < 2 ? 1 : 2;
  }
  // Four twos are left out here, as they have been priced one by one above.
  for (const auto& [rank, n] : ranks)
    if (n == 4 && rank != 14) stakes += 3;
  int run = 0;
  // The loop goes on to the twos, rank 14, which never extend a run. That extra step closes a run
  // that ends at the aces, such as queens, kings and aces, which would otherwise never be priced.
  for (int rank = 2; rank <= 14; ++rank) {
    if (rank < 14 && ranks.count(rank) && ranks[rank] >= 2) {
      ++run;
      continue;
    }
    // Three pairs cost 2 stakes; four, five and six cost as many stakes as they have pairs. A four
    // of a kind inside the run counts here as a pair and above as a bomb, so it is charged both
    // ways.
    if (run >= 3) stakes += std::min(run, 6) == 3 ? 2 : std::min(run, 6);
    run = 0;
  }
  return stakes;
}

// Whole games by the computer seats, over many seeds and every house-rule setting: every play
// is legal under the house's rules, the gold only changes hands, nobody pays more than it held,
// and each loser pays exactly what its place (or never playing) and its hand cost, as far as it
// could.
TEST(CardGame, WholeGamesUnderEveryHouseRuleAreLegalAndZeroSum) {
  for (int setting = 0; setting < 8; ++setting) {
    // The three bits of setting switch the three rules, so 0 to 7 covers every combination; 5, for
    // example, has instant wins and the five-pair cut but no penalties.
    const HouseRules rules{(setting & 1) != 0, (setting & 2) != 0, (setting & 4) != 0};
    for (uint32_t seed = 1; seed <= 120; ++seed) {
      SCOPED_TRACE("setting " + std::to_string(setting) + ", seed " + std::to_string(seed));
      std::mt19937 rng(seed);
      CardGame game(4, rules);
      std::vector<int64_t> gold(4);
      for (int round = 0; round < 3; ++round) {
        // Purses of 0 to 1999 are sometimes too small for what is owed, which brings the limits on
        // cuts and final payments into play.
        for (auto& g : gold) g = static_cast<int64_t>(rng() % 2000);
        std::vector<int> deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), rng);
        ASSERT_TRUE(game.Deal(deck));
        game.SetPurses(gold, kStake);
        // The test's own account of the gold during play: it starts at what each seat brought and
        // follows every cut.
        std::vector<int64_t> purse = gold;
        std::vector<bool> played(4, false);
        // The seat returned is not needed. After an instant win the phase is already kOver, and
        // the loop below does not run.
        game.Begin();
        for (int move = 0; game.CurrentPhase() == CardGame::Phase::kPlaying; ++move) {
          ASSERT_LT(move, 1000);
          const int seat = game.Turn();
          CardBot::Situation s;
          s.hand = game.Hand(seat);
          s.onTable = game.OnTable();
          s.mustPlay = game.MustPlay();
          s.fewestOthers = game.FewestCardsBesides(seat);
          // The bot has to know the house's rules, or it might choose a cut that this house
          // refuses.
          s.rules = rules;
          const std::optional<std::vector<int>> choice = CardBot::Choose(s);
          // Both are copied before the move, since Play replaces them: the play being answered,
          // and the seat that made it, which pays if this is a cut.
          const std::optional<Combination> before = game.OnTable();
          const int cut = game.LastPlayed();
          if (!choice) {
            ASSERT_EQ(game.Pass(seat), Refusal::kNone);
            continue;
          }
          const std::optional<Combination> play = PlayRules::Classify(*choice);
          ASSERT_TRUE(play.has_value()) << Names(*choice);
          if (before) {
            ASSERT_TRUE(PlayRules::Beats(*play, *before, rules))
                << Names(*choice) << " on " << Names(before->cards);
            // Three cards topped by a two are three twos. With the rule off nothing may be played
            // on them, and this is checked apart from Beats, so an error in Beats would not hide
            // it.
            if (!rules.fivePairsCutThreeTwos && before->count() == 3 && before->top / 4 == 14) {
              ADD_FAILURE() << "three twos cut where the house does not allow it";
            }
          }
          ASSERT_EQ(game.Play(seat, *choice), Refusal::kNone) << Names(*choice);
          played[static_cast<size_t>(seat)] = true;
          // A lead has nothing beneath it and is never a cut. Without penalties the game must
          // report no cut even when IsCut holds.
          const bool isCut = before && PlayRules::IsCut(*play, *before);
          ASSERT_EQ(game.LastCut().has_value(), isCut && rules.penalties) << Names(*choice);
          if (game.LastCut()) {
            EXPECT_EQ(game.LastCut()->payer, cut);
            EXPECT_EQ(game.LastCut()->payee, seat);
            EXPECT_LE(game.LastCut()->amount, purse[static_cast<size_t>(cut)]);
            // A seat that owes 400 and has 370 pays 370, which is no multiple of 100 but is all it
            // held.
            EXPECT_EQ(game.LastCut()->amount % kStake == 0 ||
                          game.LastCut()->amount == purse[static_cast<size_t>(cut)],
                      true)
                << "a multiple of the stake, or all the seat held";
            // Updated at once because a chain goes on: the seat that has just been paid may be cut
            // next, and its limit then includes this gold.
            purse[static_cast<size_t>(cut)] -= game.LastCut()->amount;
            purse[static_cast<size_t>(seat)] += game.LastCut()->amount;
          }
        }
        ASSERT_EQ(game.CurrentPhase(), CardGame::Phase::kOver);
        // Result gets the purses as they stand after the cuts. Its amounts cover the final
        // settlement only, while its lines also list the cuts already paid.
        const GameResult result = game.Result(purse, kStake);
        std::vector<int64_t> total(4, 0);
        for (const GameResult::Line& line : result.lines) {
          total[static_cast<size_t>(line.payer)] -= line.amount;
          total[static_cast<size_t>(line.payee)] += line.amount;
        }
        EXPECT_EQ(std::accumulate(total.begin(), total.end(), int64_t{0}), 0);
        EXPECT_EQ(std::accumulate(result.amounts.begin(), result.amounts.end(), int64_t{0}), 0);
        for (int seat = 0; seat < 4; ++seat) {
          const auto k = static_cast<size_t>(seat);
          EXPECT_EQ(total[k], result.Total(seat));
          // Two different starting points: all the lines together are set against the gold brought
          // to the game, the final amounts alone against the purse left after the cuts.
          EXPECT_GE(gold[k] + total[k], 0) << "seat " << seat << " paid more than it held";
          EXPECT_GE(purse[k] + result.amounts[k], 0);
          if (seat == result.winner) continue;
          int64_t owed;
          if (result.instantWin != InstantWin::kNone) {
            // An instant win costs each loser a last place, three stakes, with nothing added for
            // its hand.
            owed = 3;
          } else {
            const int place = result.PlaceOf(seat);
            // A seat that never played owes 6 stakes, twice the last place, instead of its place;
            // otherwise third place, for example, owes 2. The hand comes on top, so a seat that
            // never played and is left with a red two as its only costly card owes 6 + 2 = 8
            // stakes, 800 gold.
            owed = rules.penalties && !played[k] ? 6 : place - 1;
            if (rules.penalties) owed += OwedForHand(game.Hand(seat));
          }
          EXPECT_EQ(-result.amounts[k], std::min(purse[k], owed * kStake))
              << "seat " << seat << " holding " << Names(game.Hand(seat));
        }
        if (result.instantWin != InstantWin::kNone) {
          EXPECT_TRUE(rules.instantWins);
          // Each seed makes a new CardGame, so round 0 is the table's first game, the only one in
          // which four threes may win.
          EXPECT_EQ(InstantWins::Find(game.Hand(result.winner), round == 0), result.instantWin);
        }
        for (size_t k = 0; k < 4; ++k) gold[k] = purse[k] + result.amounts[k];
      }
    }
  }
}

}  // namespace

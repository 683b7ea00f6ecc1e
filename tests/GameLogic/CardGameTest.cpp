/*
 * Tests CardGame through its phases: deal, begin, play or pass, result. One test plays whole games
 * with CardBot's choices and keeps its own hands, table, passes and turn, which it compares with
 * the game before every move. The others work through refused moves, rejected decks and a table of
 * three. A Snapshot taken before a refused call must equal one taken after it. Card ids come in
 * two forms: decks are built from deck ids, while hands and plays use game ids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "GameLogic/CardBot.h"
#include "GameLogic/CardGame.h"
#include "GameLogic/PlayRules.h"
#include "support/CardNames.h"

namespace {

using CardNames::Gs;
using CardNames::Names;
using SourthCard::Game::CardBot;
using SourthCard::Game::CardGame;
using SourthCard::Game::Combination;
using SourthCard::Game::HouseRules;
using SourthCard::Game::PlayRules;
using Refusal = CardGame::Refusal;
using Phase = CardGame::Phase;

constexpr int kSeats = 4;
constexpr int64_t kStake = 100;
// The places alone: no instant wins, no penalties. The hands of some fixtures below are dragons.
const HouseRules kPlain{false, false, true};
// The fields are, in order, instant wins, penalties, and whether five pairs cut three twos.
// Instant wins are off because a hand of one whole suit is a dragon and would end the game at
// Begin.
const HouseRules kNoInstantWins{false, true, true};

// The game id of a deck id, worked out here rather than taken from the game: the aces and twos
// (deck ids 0 to 7) rank above the kings.
int GameIdOf(int deckId) { return deckId < 8 ? deckId + 52 : deckId; }
// Undoes GameIdOf: 52 to 59 go back to 0 to 7, so the ace of spades, 52, becomes 0 and the two of
// hearts, 59, becomes 7. The other ids are the same in both forms.
int DeckIdOf(int gameId) { return gameId >= 52 ? gameId - 52 : gameId; }

// The deck that deals `hands` (game ids, thirteen a seat) round the table from seat 0.
std::vector<int> DeckDealing(const std::array<std::vector<int>, kSeats>& hands) {
  std::vector<int> deck;
  // Cards go out one at a time, so the deck is laid out by round and then by seat: places 0 to 3
  // are the first cards of seats 0 to 3, and place 4 is seat 0's second. Each hand needs at least
  // thirteen cards.
  for (size_t card = 0; card < 13; ++card)
    for (const std::vector<int>& hand : hands) deck.push_back(DeckIdOf(hand[card]));
  return deck;
}

// Everything a move may change, to see that a refused one changed nothing.
struct Snapshot {
  Phase phase;
  int turn;
  // Empty while a seat is to lead, so a snapshot of a lead never equals one with a play on the
  // table.
  std::optional<std::vector<int>> onTable;
  int lastPlayed;
  std::vector<std::vector<int>> hands;
  std::vector<bool> passed;

  explicit Snapshot(const CardGame& game)
      : phase(game.CurrentPhase()), turn(game.Turn()), lastPlayed(game.LastPlayed()) {
    if (game.OnTable()) onTable = game.OnTable()->cards;
    for (int seat = 0; seat < game.Seats(); ++seat) {
      hands.push_back(game.Hand(seat));
      passed.push_back(game.HasPassed(seat));
    }
  }
  // The defaulted comparison goes through all members, so one added later is covered without a
  // change here.
  bool operator==(const Snapshot&) const = default;
};

// Plays whole games by the computer's choices, with passes thrown in now and then, and checks
// every move against a referee that keeps its own hands, table, passes and turn: the turn goes
// round to the seats that have not passed, a trick ends when it comes back to its last player,
// who leads the next, every play is held and beats the table, the table's first play holds the
// three of spades, later games are opened by the last winner, and the gold only changes hands.
// Here the places alone are paid.
TEST(CardGame, WholeGamesFollowTheRulesOverManySeeds) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    CardGame game(kSeats, kPlain);
    // Stays -1 until a game has been won. It decides both who should open and whether the three of
    // spades is demanded.
    int lastWinner = -1;
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("game " + std::to_string(round + 1));
      std::vector<int> deck(52);
      std::iota(deck.begin(), deck.end(), 0);
      std::shuffle(deck.begin(), deck.end(), rng);
      // The same game object is used for all three rounds, so the last winner has to survive
      // Clear.
      game.Clear();
      ASSERT_TRUE(game.Deal(deck));
      std::array<std::vector<int>, kSeats> hands;
      // Place k of the deck goes to seat k % 4, so seat 1 gets places 1, 5, 9 and so on. The
      // referee deals for itself and does not copy the game's hands.
      for (size_t k = 0; k < deck.size(); ++k) hands[k % kSeats].push_back(GameIdOf(deck[k]));
      EXPECT_EQ(game.CurrentPhase(), Phase::kDealt);
      EXPECT_EQ(game.Turn(), -1) << "nobody acts before the game begins";
      // The card is one that seat 0 holds, so the refusal can only come from the game not having
      // begun.
      EXPECT_EQ(game.Play(0, {game.Hand(0).front()}), Refusal::kNotYourTurn);

      const int opener = game.Begin();
      ASSERT_GE(opener, 0);
      if (lastWinner < 0) {
        const auto& hand = hands[static_cast<size_t>(opener)];
        EXPECT_NE(std::find(hand.begin(), hand.end(), 8), hand.end()) << "the 3S holder opens";
        EXPECT_EQ(game.MustPlay(), 8);
      } else {
        EXPECT_EQ(opener, lastWinner) << "the last winner opens";
        EXPECT_EQ(game.MustPlay(), -1) << "and plays what it likes";
      }

      std::optional<Combination> table;
      int last = -1;
      std::array<bool, kSeats> passed{};
      int turn = opener;
      // The three of spades is demanded of one play only, the first of the first round; it is
      // cleared once that play is made.
      bool first = lastWinner < 0;
      int winner = -1;
      for (int move = 0; winner < 0; ++move) {
        // Without a bound, a game that never emptied a hand would hang the test.
        ASSERT_LT(move, 1000) << "the game ends";
        ASSERT_EQ(game.Turn(), turn) << "move " << move;
        ASSERT_EQ(game.OnTable().has_value(), table.has_value()) << "move " << move;
        if (table) {
          EXPECT_EQ(game.OnTable()->cards, table->cards) << "move " << move;
        }
        EXPECT_EQ(game.LastPlayed(), last) << "move " << move;
        for (int seat = 0; seat < kSeats; ++seat) {
          // The referee's hands are in the order dealt and the game's are ascending, so a sorted
          // copy is compared.
          std::vector<int> held = hands[static_cast<size_t>(seat)];
          std::sort(held.begin(), held.end());
          ASSERT_EQ(game.Hand(seat), held) << "seat " << seat << ", move " << move;
          EXPECT_EQ(game.HasPassed(seat), passed[static_cast<size_t>(seat)])
              << "seat " << seat << ", move " << move;
        }

        // Another seat is refused, and nothing changes.
        const Snapshot before(game);
        // The offset is 1 to 3, so the seat picked is never the one to move: from turn 2 with
        // offset 2 it is (2 + 2) % 4 = 0. Its hand still has a card for front(), since the game
        // ends as soon as a hand is empty.
        const int other = (turn + 1 + static_cast<int>(rng() % 3)) % kSeats;
        EXPECT_EQ(game.Play(other, {game.Hand(other).front()}), Refusal::kNotYourTurn);
        EXPECT_EQ(game.Pass(other), Refusal::kNotYourTurn);
        if (!table) {
          EXPECT_EQ(game.Pass(turn), Refusal::kMustLead);
        }
        ASSERT_TRUE(Snapshot(game) == before) << "a refused move changed the game";

        auto& hand = hands[static_cast<size_t>(turn)];
        CardBot::Situation situation;
        situation.hand = game.Hand(turn);
        situation.onTable = game.OnTable();
        situation.mustPlay = game.MustPlay();
        situation.fewestOthers = game.FewestCardsBesides(turn);
        std::optional<std::vector<int>> choice = CardBot::Choose(situation);
        // About one answer in four becomes a pass even though the bot found a play, which reaches
        // positions its own choices would not. A lead is left alone, because passing it is
        // refused.
        if (table && rng() % 4 == 0) choice.reset();
        const std::string what =
            "move " + std::to_string(move) + " by seat " + std::to_string(turn);
        if (!choice) {
          ASSERT_TRUE(table.has_value()) << what << ": a seat that leads cannot pass";
          ASSERT_EQ(game.Pass(turn), Refusal::kNone) << what;
          passed[static_cast<size_t>(turn)] = true;
        } else {
          // This has to be an ASSERT: erasing a card that was not found, further down, would be
          // undefined behaviour.
          for (int id : *choice)
            ASSERT_NE(std::find(hand.begin(), hand.end(), id), hand.end()) << what << ": held";
          const std::optional<Combination> play = PlayRules::Classify(*choice);
          ASSERT_TRUE(play.has_value()) << what << " (" << Names(*choice) << ")";
          if (table) {
            EXPECT_TRUE(PlayRules::Beats(*play, *table)) << what << ": beats the table";
          }
          if (first) {
            EXPECT_NE(std::find(choice->begin(), choice->end(), 8), choice->end())
                << what << ": the first play holds the 3S";
          }
          ASSERT_EQ(game.Play(turn, *choice), Refusal::kNone)
              << what << " (" << Names(*choice) << ")";
          first = false;
          for (int id : *choice) hand.erase(std::find(hand.begin(), hand.end(), id));
          // The referee keeps its own classification of the cards, not the game's, for the
          // comparison at the next move.
          table = play;
          last = turn;
          // Leaves the loop before the turn moves on, as there is no next turn once a hand is
          // empty.
          if (hand.empty()) {
            winner = turn;
            break;
          }
        }
        // Finds the next seat that has not passed, but also stops at the last player. If seat 0
        // played and seats 1, 2 and 3 then passed, the search from seat 3 reaches 0, which is
        // last, so the trick is over.
        int next = turn;
        do next = (next + 1) % kSeats;
        while (passed[static_cast<size_t>(next)] && next != last);
        if (next == last) {
          // A new trick frees the seats that passed. With no table and last at -1, the seat just
          // found leads.
          passed = {};
          table.reset();
          last = -1;
        }
        turn = next;
      }

      EXPECT_EQ(game.CurrentPhase(), Phase::kOver);
      EXPECT_EQ(game.Winner(), winner);
      EXPECT_EQ(game.Turn(), -1);
      // Empty cards would also make no play, but the answer is kNotYourTurn: the turn counts
      // before the cards.
      EXPECT_EQ(game.Play(winner, {}), Refusal::kNotYourTurn) << "nothing is played after the end";
      for (int seat = 0; seat < kSeats; ++seat)
        EXPECT_EQ(game.Pass(seat), Refusal::kNotYourTurn) << "seat " << seat;

      // Some seats hold less than they would owe, so that what they can pay counts.
      std::vector<int64_t> gold;
      // Purses run from 0 to 399 while the last place owes 300, so both full and capped payments
      // occur.
      for (int seat = 0; seat < kSeats; ++seat)
        gold.push_back(static_cast<int64_t>(rng() % (4 * kStake)));
      const auto result = game.Result(gold, kStake);
      EXPECT_EQ(result.winner, winner);
      int64_t sum = 0;
      for (int seat = 0; seat < kSeats; ++seat) {
        const auto k = static_cast<size_t>(seat);
        EXPECT_EQ(result.cardsLeft[k], static_cast<int>(hands[k].size())) << "seat " << seat;
        sum += result.amounts[k];
        if (seat == winner) continue;
        // Second place owes one stake, third two and last three. A third place that holds 150 of
        // its 200 pays 150.
        const int64_t owed = kStake * (result.PlaceOf(seat) - 1);
        EXPECT_EQ(-result.amounts[k], std::min(gold[k], owed)) << "seat " << seat;
      }
      EXPECT_EQ(sum, 0) << "gold only changes hands";
      lastWinner = winner;
    }
  }
}

// The hands of a table where each seat holds one suit: seat 0 the spades, 1 the clubs, 2 the
// diamonds, 3 the hearts.
std::array<std::vector<int>, kSeats> SuitHands() {
  const char* suits = "SCDH";
  const char* faces[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  std::array<std::vector<int>, kSeats> hands;
  // Faces run from low to high, so each hand is already ascending and is one suit from three to
  // two. The face is joined as a string because 10 has two characters.
  for (size_t seat = 0; seat < kSeats; ++seat)
    for (const char* face : faces)
      hands[seat].push_back(CardNames::G(face + std::string(1, suits[seat])));
  return hands;
}

TEST(CardGame, RefusesWhatTheRulesRefuseAndSaysWhy) {
  struct Move {
    int seat;
    const char* cards;  // nullptr to pass
  };
  struct Case {
    const char* why;
    std::vector<Move> before;
    Move move;
    Refusal expected;
    // When false, the row's move is tried on a game that has been dealt but not begun.
    bool begun = true;
  };
  // The rows also settle which reason is given. 3S 3C would be a pair with the opener in it, but
  // it is refused for the club that seat 0 lacks. For the card already played, the other seats
  // pass first, so seat 0 leads and its turn is not what stops it.
  const Case cases[] = {
      {"nobody acts before the game begins", {}, {0, "3S"}, Refusal::kNotYourTurn, false},
      {"a play out of turn", {}, {1, "3C"}, Refusal::kNotYourTurn},
      {"a pass out of turn", {{0, "3S"}}, {2, nullptr}, Refusal::kNotYourTurn},
      {"a card another seat holds", {}, {0, "3S 3C"}, Refusal::kNotHeld},
      {"a card already played",
       {{0, "3S"}, {1, nullptr}, {2, nullptr}, {3, nullptr}},
       {0, "3S"},
       Refusal::kNotHeld},
      {"cards that make no play", {}, {0, "3S 5S"}, Refusal::kNoCombination},
      {"one card twice", {}, {0, "3S 3S"}, Refusal::kNoCombination},
      {"no cards", {}, {0, ""}, Refusal::kNoCombination},
      {"the first play without the three of spades", {}, {0, "4S"}, Refusal::kMustHoldOpener},
      {"a lower single", {{0, "3S"}, {1, "10C"}}, {2, "9D"}, Refusal::kDoesNotBeat},
      {"a single on a straight", {{0, "3S 4S 5S"}}, {1, "2C"}, Refusal::kWrongKind},
      {"a lower straight",
       {{0, "3S 4S 5S"}, {1, "6C 7C 8C"}},
       {2, "5D 6D 7D"},
       Refusal::kDoesNotBeat},
      {"a longer straight", {{0, "3S 4S 5S"}}, {1, "4C 5C 6C 7C"}, Refusal::kWrongKind},
      {"a seat that has passed is skipped until the trick ends",
       {{0, "3S"}, {1, nullptr}, {2, "9D"}, {3, nullptr}, {0, "10S"}},
       {1, "JC"},
       Refusal::kNotYourTurn},
      {"the opener cannot pass", {}, {0, nullptr}, Refusal::kMustLead},
      {"the winner of a trick leads the next and cannot pass",
       {{0, "3S"}, {1, nullptr}, {2, nullptr}, {3, nullptr}},
       {0, nullptr},
       Refusal::kMustLead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CardGame game(kSeats, kNoInstantWins);
    ASSERT_TRUE(game.Deal(DeckDealing(SuitHands())));
    if (c.begun) {
      ASSERT_EQ(game.Begin(), 0);
    }
    for (const Move& m : c.before) {
      const Refusal taken = m.cards ? game.Play(m.seat, Gs(m.cards)) : game.Pass(m.seat);
      ASSERT_EQ(taken, Refusal::kNone) << "seat " << m.seat << " " << (m.cards ? m.cards : "pass");
    }
    const Snapshot before(game);
    const std::vector<int> cards = c.move.cards ? Gs(c.move.cards) : std::vector<int>{};
    if (c.move.cards) {
      // The check is asked before the real move and must give the same reason. The snapshot
      // comparison below then covers both calls.
      EXPECT_EQ(game.CheckPlay(c.move.seat, cards), c.expected) << "checked";
      EXPECT_EQ(game.Play(c.move.seat, cards), c.expected);
    } else {
      EXPECT_EQ(game.CheckPass(c.move.seat), c.expected) << "checked";
      EXPECT_EQ(game.Pass(c.move.seat), c.expected);
    }
    EXPECT_TRUE(Snapshot(game) == before) << "a refused move changes nothing";
  }
}

TEST(CardGame, DealsOnlyAWholeDeckOfDistinctCards) {
  std::vector<int> whole(52);
  std::iota(whole.begin(), whole.end(), 0);
  // Each row alters a copy, so whole stays intact for the deals that must succeed.
  auto with = [&](auto change) {
    std::vector<int> deck = whole;
    change(deck);
    return deck;
  };
  struct Case {
    const char* why;
    std::vector<int> deck;
  };
  // Each deck breaks the rule in its own way: setting d[51] to d[0] keeps 52 cards but holds 0
  // twice, while 52 and -1 lie outside the deck ids 0 to 51.
  const Case cases[] = {
      {"a card short", with([](auto& d) { d.pop_back(); })},
      {"a card too many", with([](auto& d) { d.push_back(0); })},
      {"a card twice", with([](auto& d) { d[51] = d[0]; })},
      {"a game id instead of a deck id", with([](auto& d) { d[0] = 52; })},
      {"no such card", with([](auto& d) { d[3] = -1; })},
      {"no cards", {}},
  };
  // Unshuffled, seat 0 gets 0, 4, 8 and so on up to 48, all the spades. That is a dragon, so
  // instant wins have to be off for play to start.
  CardGame game(kSeats, kNoInstantWins);
  ASSERT_TRUE(game.Deal(whole));
  ASSERT_EQ(game.Begin(), 0) << "seat 0 is dealt deck id 8, the three of spades";
  // With a card on the table and the turn moved on, a rejected deal that reset anything would show
  // in the snapshot.
  ASSERT_EQ(game.Play(0, {8}), Refusal::kNone);
  const Snapshot before(game);
  for (const Case& c : cases) {
    EXPECT_FALSE(game.Deal(c.deck)) << c.why;
    EXPECT_TRUE(Snapshot(game) == before) << c.why << ": the game under way goes on";
  }
  // These seat counts cannot be dealt even with a good deck, and Begin then answers -1 instead of
  // naming a seat.
  for (int seats : {0, 1, 5}) {
    CardGame odd(seats);
    EXPECT_FALSE(odd.Deal(whole)) << seats << " seats";
    EXPECT_EQ(odd.Begin(), -1) << seats << " seats";
  }
}

// At a table of three the three of spades may stay in the pool: the lowest card dealt opens.
TEST(CardGame, AShortTableOpensWithTheLowestCardDealt) {
  CardGame game(3);
  // Deck ids 50 down to 12: the four of spades, 12, comes last and goes to seat 2.
  std::vector<int> deck;
  // That is 39 ids, thirteen for each of three seats. The last, at place 38, goes to seat 38 % 3 =
  // 2. The three of spades, 8, is not among them.
  for (int deckId = 50; deckId >= 12; --deckId) deck.push_back(deckId);
  ASSERT_TRUE(game.Deal(deck));
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(game.Hand(seat).size(), 13u);
  EXPECT_EQ(game.Begin(), 2);
  EXPECT_EQ(game.MustPlay(), 12);
  // Hands are ascending, so back() is the seat's highest card. It is a fair single, refused only
  // because it is not the 12 that must be played.
  EXPECT_EQ(game.Play(2, {game.Hand(2).back()}), Refusal::kMustHoldOpener);
  EXPECT_EQ(game.Play(2, {12}), Refusal::kNone);
  // The turn wraps after seat 2, as the table has three seats and not four.
  EXPECT_EQ(game.Turn(), 0);
}

}  // namespace

/*
 * Plays whole games with the computer in all four seats and checks them against rules and payments
 * worked out separately here. The table's callbacks record plays, passes and results while a game
 * runs; afterwards the events are replayed over a copy of the dealt hands, with KindOf and Beats
 * judging each play. Other tests compare the result popup, the saved gold and the way back to the
 * lobby with the recorded result. The recorded lists live as long as the fixture, so a test that
 * opens several worlds has to clear them itself.
 */
#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Popups/PopupGameResult.h"
#include "SourthCard/CardTableFixture.h"
#include "SourthCard/Game/CardHouseRules.h"
#include "support/CardNames.h"

namespace {

using CardNames::Names;

// The rules read again from the ranks alone, apart from the game's own code: what a play is,
// and which beats which.
struct Kind {
  std::string shape;  // "set", "straight" or "pairs"
  int size = 0;       // cards of a set or a straight, pairs of a run
  // The highest card id of the play. Ids rise by rank and then by suit, so comparing two tops
  // settles both at once.
  int top = 0;
  int bomb = 0;  // 0, or 1 three pairs, 2 four of a kind, 3 four pairs, ...
  bool twos = false;
};

// Takes its own copy because it sorts. An empty list, a repeated card or cards that form no
// combination give nullopt.
std::optional<Kind> KindOf(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  if (ids.empty() || std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return std::nullopt;
  std::map<int, int> ranks;
  // Four ids share a rank: 8 to 11 are the threes with rank 2, and 56 to 59 are the twos with rank
  // 14.
  for (int id : ids) ++ranks[id / 4];
  const int n = static_cast<int>(ids.size());
  const int low = ranks.begin()->first, high = ranks.rbegin()->first;
  const int distinct = static_cast<int>(ranks.size());
  Kind kind;
  kind.top = ids.back();
  kind.twos = high == 14;
  if (distinct == 1 && n <= 4) {
    kind.shape = "set";
    kind.size = n;
    kind.bomb = n == 4 ? 2 : 0;
    return kind;
  }
  // No run may hold a two, and its ranks must follow without a gap: ranks 5, 6 and 8 span 3 where
  // three ranks should span 2, so they are refused.
  if (high == 14 || high - low != distinct - 1) return std::nullopt;
  if (distinct == n && n >= 3) {
    kind.shape = "straight";
    kind.size = n;
    kind.twos = false;
    return kind;
  }
  const bool allPairs =
      std::all_of(ranks.begin(), ranks.end(), [](const auto& r) { return r.second == 2; });
  if (allPairs && distinct >= 3 && distinct * 2 == n) {
    kind.shape = "pairs";
    kind.size = distinct;
    // Three pairs rank 1, below the 2 of four of a kind; four pairs give 4 and five give 5, above
    // it. Only the order of these numbers counts.
    kind.bomb = distinct == 3 ? 1 : distinct;
    kind.twos = false;
    return kind;
  }
  return std::nullopt;
}

bool Beats(const Kind& play, const Kind& table) {
  // Same shape and size is decided by the top card alone, so a pair of threes 8 and 11 beats the
  // pair 9 and 10. This also covers four of a kind against four of a kind.
  if (play.shape == table.shape && play.size == table.size) return play.top > table.top;
  if (play.bomb == 0) return false;
  // Any bomb beats a single two, but a pair of twos needs at least four of a kind. Three twos fall
  // through to the last line, where their bomb of 0 means nothing here beats them.
  if (table.twos && table.shape == "set" && table.size == 1) return true;
  if (table.twos && table.shape == "set" && table.size == 2) return play.bomb >= 2;
  return table.bomb > 0 && play.bomb > table.bomb;
}

class CardTableGameTest : public CardTableFixture {
 protected:
  // The games below are paid by their places alone.
  static void PlainRules() { SourthCard::Game::CardHouseRules::Save({false, false, true}); }

  // Runs one game from its deal to its end and checks every play and pass on the way against
  // the hands as dealt: the turn goes round to the seats that have not passed, a trick ends when
  // it comes back to its last player, who leads the next, every play is legal and beats the
  // table, and the seat that empties its hand wins.
  void PlayOneGameByTheRules(bool firstGame) {
    // Earlier games may already have left events and results, so the replay starts from this mark.
    const size_t from = events.size();
    const size_t resultsBefore = results.size();
    ASSERT_TRUE(RunUntil([this] { return table->CurrentGame().Turn() >= 0; }, 20))
        << "the game starts";
    // Copied at the first turn, while all hands are still full; the replay takes cards out of
    // these copies, not out of the seats.
    std::array<std::vector<int>, 4> hands;
    for (int k = 0; k < 4; ++k) {
      hands[static_cast<size_t>(k)] = Seat(k)->HandIds();
      ASSERT_EQ(hands[static_cast<size_t>(k)].size(), 13u) << "seat " << k;
    }
    const int opener = table->CurrentGame().Turn();
    if (firstGame) {
      const auto& hand = hands[static_cast<size_t>(opener)];
      EXPECT_NE(std::find(hand.begin(), hand.end(), 8), hand.end()) << "the 3S holder opens";
    } else {
      // The new game has no result yet, so the last entry is still that of the game before.
      EXPECT_EQ(opener, results.back().winner) << "the last winner opens";
    }
    std::vector<int64_t> goldBefore;
    for (int k = 0; k < 4; ++k) goldBefore.push_back(Seat(k)->Gold());

    // The game runs to its end first, and only then are the recorded events checked one by one.
    ASSERT_TRUE(RunUntil([&] { return results.size() > resultsBefore; }, 600)) << "the game ends";

    std::optional<Kind> onTable;
    int last = -1;
    std::array<bool, 4> passed{};
    int turn = opener;
    bool first = firstGame;
    int winner = -1;
    double before = -1;
    for (size_t e = from; e < events.size(); ++e) {
      const Event& event = events[e];
      const std::string what = "event " + std::to_string(e - from) + " by seat " +
                               std::to_string(event.seat) + " (" + Names(event.ids) + ")";
      ASSERT_EQ(event.seat, turn) << what;
      if (before >= 0) {
        EXPECT_GE(event.time - before, SourthCard::Game::Player::kThinkMinMs / 1000.0 - 0.02)
            << what << ": a seat thinks before it acts";
      }
      before = event.time;
      auto& hand = hands[static_cast<size_t>(event.seat)];
      if (event.passed) {
        EXPECT_TRUE(onTable.has_value()) << what << ": a seat that leads cannot pass";
        passed[static_cast<size_t>(event.seat)] = true;
      } else {
        // Every card must be found before anything is erased, because erasing the end iterator is
        // undefined. KindOf then refuses repeated ids, which would pass this test but be missing
        // at the second erase.
        for (int id : event.ids)
          ASSERT_NE(std::find(hand.begin(), hand.end(), id), hand.end()) << what << ": held";
        const std::optional<Kind> play = KindOf(event.ids);
        ASSERT_TRUE(play.has_value()) << what << ": a combination";
        if (onTable) {
          EXPECT_TRUE(Beats(*play, *onTable)) << what << ": beats the table";
        }
        if (first) {
          EXPECT_NE(std::find(event.ids.begin(), event.ids.end(), 8), event.ids.end())
              << what << ": the first play holds the 3S";
        }
        first = false;
        for (int id : event.ids) hand.erase(std::find(hand.begin(), hand.end(), id));
        onTable = play;
        last = event.seat;
        if (hand.empty()) {
          winner = event.seat;
          EXPECT_EQ(e + 1, events.size()) << "nothing is played after the game is won";
          break;
        }
      }
      // Skips the seats that have passed but stops at the last player. If seat 1 played last and
      // seats 2 and 3 have passed, a pass by seat 0 brings the turn back to seat 1; otherwise seat
      // 0 plays and becomes the last player.
      int next = event.seat;
      do next = (next + 1) % 4;
      while (passed[static_cast<size_t>(next)] && next != last);
      // The trick is over: the passes are lifted, and the empty table lets the last player lead
      // any combination.
      if (next == last) {
        passed = {};
        onTable.reset();
      }
      turn = next;
    }
    ASSERT_GE(winner, 0) << "a seat played its last card";

    // The places and the gold, worked out from the hands that were left.
    const SourthCard::Game::GameResult& result = results.back();
    EXPECT_EQ(result.winner, winner);
    std::vector<int> order;
    for (int k = 1; k < 4; ++k) order.push_back((winner + k) % 4);
    // Fewest cards left comes first, and the stable sort keeps ties in turn order after the
    // winner. If seat 2 wins and seats 3, 0 and 1 hold 5, 3 and 5 cards, the order is 0, 3, 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return hands[static_cast<size_t>(a)].size() < hands[static_cast<size_t>(b)].size();
    });
    const int64_t stake = table->goldCuoc;
    int64_t won = 0;
    for (size_t place = 0; place < order.size(); ++place) {
      const int seat = order[place];
      // The losers pay one, two and three stakes by place: with a stake of 100 they pay 100, 200
      // and 300, and the winner takes 600.
      const int64_t paid = stake * static_cast<int64_t>(place + 1);
      EXPECT_EQ(Seat(seat)->Gold(), goldBefore[static_cast<size_t>(seat)] - paid)
          << "seat " << seat << " in place " << place + 2;
      won += paid;
    }
    EXPECT_EQ(Seat(winner)->Gold(), goldBefore[static_cast<size_t>(winner)] + won);
    EXPECT_EQ(Seat(0)->Gold(), Protocol::LoginResult::gold()) << "the human plays the profile's";
    EXPECT_EQ(FlushedGold(), Protocol::LoginResult::gold()) << "saved when the game ends";
  }
};

TEST_F(CardTableGameTest, FourComputerSeatsPlayWholeGamesByTheRules) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    NewWorld(seed, true);
    StoreProfile(5000);
    PlainRules();
    // NewWorld leaves these lists as they are, so the last seed's game has to be dropped here.
    events.clear();
    results.clear();
    Open();
    PlayOneGameByTheRules(true);
  }
}

TEST_F(CardTableGameTest, TheResultShowsThePlacesAndTheWinnerOpensTheNextGame) {
  NewWorld(4, true);
  StoreProfile(5000);
  PlainRules();
  Open();
  PlayOneGameByTheRules(true);
  platform::Node* popup = table->popupResult;
  ASSERT_TRUE(RunUntil([&] { return popup->activeInHierarchy(); }, 3)) << "the result shows";
  auto* result = popup->GetComponent<Brivane::Popups::PopupGameResult>();
  // A reference into the vector, used up before the second game adds its own result, which may
  // move the elements.
  const auto& r = results.back();
  for (size_t place = 0; place < 4; ++place) {
    const auto& row = result->rows[place];
    EXPECT_EQ(row.txtPlace->text, Text("card_place_" + std::to_string(place + 1)));
    EXPECT_EQ(row.txtName->text, Seat(r.order[place])->UserName());
  }
  EXPECT_EQ(result->rows[0].txtCards->text, Text("card_out"));
  EXPECT_EQ(result->rows[0].txtAmount->text.front(), '+');
  EXPECT_EQ(result->rows[3].txtAmount->text.front(), '-');
  // The popup is left open and nothing is tapped: with autoplay the next game has to start by
  // itself within the 20 s allowed.
  PlayOneGameByTheRules(false);
}

}  // namespace

namespace {

TEST_F(CardTableGameTest, TheResultLeadsBackToTheLobby) {
  NewWorld(6, true);
  StoreProfile(5000);
  Open();
  ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 600));
  ASSERT_TRUE(RunUntil([this] { return table->popupResult->activeInHierarchy(); }, 3));
  world->Advance(0.5);
  ASSERT_TRUE(world->Tap("Popups/PopupGameResultHolder/PopupGameResult/BtnLobby"));
  // This node exists only in the fixture's own lobby scene, so finding it shows that the scene has
  // changed.
  ASSERT_TRUE(RunUntil([this] { return world->Find("StandInLobby") != nullptr; }, 10));
  EXPECT_EQ(FlushedGold(), 5000 + results.back().amounts[0]) << "leaving between games is free";
}

}  // namespace

namespace {

// With the common rules every seat's gold moves by what the result lists for it, cuts paid
// during the game included, and the gold only changes hands.
TEST_F(CardTableGameTest, PenaltiesAndCutsMoveTheSeatsGoldAsTheResultLists) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    NewWorld(seed, true);
    StoreProfile(50000);
    results.clear();
    Open();
    for (int game = 0; game < 2; ++game) {
      // Waiting for the deal to begin and then to end puts the gold snapshot before the play, so
      // cuts paid during the game fall inside the difference.
      ASSERT_TRUE(RunUntil([this] { return table->isChiaBai; }, 10));
      ASSERT_TRUE(RunUntil([this] { return !table->isChiaBai; }, 10));
      std::vector<int64_t> before;
      for (int k = 0; k < 4; ++k) before.push_back(Seat(k)->Gold());
      const size_t ended = results.size();
      ASSERT_TRUE(RunUntil([&] { return results.size() > ended; }, 600));
      const auto& result = results.back();
      int64_t sum = 0;
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Seat(k)->Gold() - before[static_cast<size_t>(k)], result.Total(k))
            << "seat " << k;
        sum += result.Total(k);
      }
      EXPECT_EQ(sum, 0);
      EXPECT_EQ(FlushedGold(), Protocol::LoginResult::gold());
    }
  }
}

}  // namespace

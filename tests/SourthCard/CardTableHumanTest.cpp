/*
 * Plays the human seat (seat 0) through taps, the back key and the turn timer, and checks the
 * message shown, the plays recorded in `events`, the hand and the gold. A test makes a seeded
 * world, stores a profile and opens the table, in that order, and then deals if it needs a game.
 * Tests that need a certain turn or hand try seed after seed until a deal gives it. A refused play
 * is recognised by its message together with an `events` list that has not grown.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "GameLogic/CardBot.h"
#include "GameLogic/PlayRules.h"
#include "SourthCard/CardTableFixture.h"
#include "SourthCard/Game/CardTexts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

using SourthCard::Game::Card;
using SourthCard::Game::CardBot;
using SourthCard::Game::PlayRules;

class CardTableHumanTest : public CardTableFixture {
 protected:
  // A table where the human player gets the turn as `wanted` says: leading the first trick
  // (holding the three of spades) or answering a play. Tries seeds until one deals it.
  void OpenAtMyTurn(bool leading) {
    // Seeds 1 to 59 are tried, each in a fresh world with the gold stored again, so a rejected
    // deal leaves nothing behind for the next.
    for (uint64_t seed = 1; seed < 60; ++seed) {
      NewWorld(seed);
      StoreProfile(5000);
      events.clear();
      Open();
      DealAndStart();
      if (!RunUntil([this] { return table->IsTurnOf(0); }, 60)) continue;
      // When leading, the table must be empty and card 8, the three of spades, must be due, which
      // rules out leading a later trick. When answering, a play on the table is enough.
      if (leading == !table->OnTable().has_value() && (!leading || table->MustPlay() == 8)) return;
    }
    // FAIL returns from the function it stands in, which is why this helper returns void and
    // reports no result to its caller.
    FAIL() << "no seed dealt that turn";
  }

  bool Tap(const std::string& path) { return world->Tap(path); }

  std::vector<int> Selected() const {
    std::vector<int> ids;
    for (const Card* card : Seat(0)->listCardPlay) ids.push_back(card->id);
    return ids;
  }
};

TEST_F(CardTableHumanTest, TappingSelectsAndLowersCardsAndSortingOrdersTheHand) {
  OpenAtMyTurn(false);
  auto* me = Seat(0);
  Card* card = me->listCard[3];
  // The resting height is read before the first tap, so both the raised and the lowered position
  // are measured against the same value.
  const float restY = card->rest().y;
  ASSERT_TRUE(TapCard(card));
  world->Advance(0.2);
  EXPECT_TRUE(card->isChooen);
  EXPECT_FLOAT_EQ(card->node()->localPosition.y, restY + Card::kRaise);
  EXPECT_EQ(Selected(), std::vector<int>{card->id});
  ASSERT_TRUE(TapCard(card));
  world->Advance(0.2);
  EXPECT_FALSE(card->isChooen);
  EXPECT_FLOAT_EQ(card->node()->localPosition.y, restY);
  EXPECT_EQ(me->listCard.back(), card) << "a card let go goes to the end of the hand";

  // Letting the first card go has reordered the hand, so these two cards are looked up by their
  // present index.
  ASSERT_TRUE(TapCard(me->listCard[0]));
  ASSERT_TRUE(TapCard(me->listCard[5]));
  EXPECT_EQ(Selected().size(), 2u);
  ASSERT_TRUE(Tap("Hud/BtnLeftChoosen"));
  world->Advance(0.2);
  EXPECT_TRUE(Selected().empty());
  for (const Card* c : me->listCard) EXPECT_FLOAT_EQ(c->node()->localPosition.y, restY);

  ASSERT_TRUE(Tap("Hud/BtnSortCard"));
  // Starts at the second card, as each card is compared with the one to its left: ids must
  // strictly rise and neighbours must stand exactly one card step apart.
  for (size_t k = 1; k < me->listCard.size(); ++k) {
    EXPECT_LT(me->listCard[k - 1]->id, me->listCard[k]->id) << "twos after aces after kings";
    EXPECT_FLOAT_EQ(
        me->listCard[k]->node()->localPosition.x - me->listCard[k - 1]->node()->localPosition.x,
        SourthCard::Game::Player::kCardStep);
  }
}

TEST_F(CardTableHumanTest, CardsThatMakeNoPlayAreRefusedAndStaySelected) {
  OpenAtMyTurn(false);
  auto* me = Seat(0);
  // The lowest and the highest card: two ranks, no play.
  Card* low = me->listCard.front();
  Card* high = me->listCard.back();
  // Four ids share a rank, so 8 to 11 all give 2 and 12 gives 3. If both cards had one rank they
  // would be a pair, and the refusal below would not come.
  ASSERT_NE(low->id / 4, high->id / 4);
  ASSERT_TRUE(TapCard(low));
  ASSERT_TRUE(TapCard(high));
  // The number of plays so far. An accepted play would add an event, so an equal count after the
  // tap proves the refusal.
  const size_t before = events.size();
  ASSERT_TRUE(Tap("Hud/BtnPlayCard"));
  EXPECT_EQ(Message(), Text("card_invalid"));
  EXPECT_EQ(events.size(), before) << "nothing was played";
  EXPECT_TRUE(table->IsTurnOf(0)) << "the turn stays";
  EXPECT_TRUE(low->isChooen);
  EXPECT_TRUE(high->isChooen);
  EXPECT_EQ(Selected().size(), 2u);
}

TEST_F(CardTableHumanTest, APlayThatDoesNotBeatTheTableIsRefused) {
  // Has its own seed loop because the turn alone is not enough: the hand must also hold a play of
  // the same kind and size that loses to the table.
  for (uint64_t seed = 1; seed < 60; ++seed) {
    NewWorld(seed);
    StoreProfile(5000);
    events.clear();
    Open();
    DealAndStart();
    if (!RunUntil([this] { return table->IsTurnOf(0) && table->OnTable().has_value(); }, 60))
      continue;
    // A play of the table's kind that does not beat it.
    const auto onTable = *table->OnTable();
    std::vector<int> weak;
    // The cards come from PlaysOf and so form a play, which is why the result of Classify is read
    // without a check. The loop does not stop at a match, so the last weak play found is the one
    // used.
    for (const auto& cards : CardBot::PlaysOf(Seat(0)->HandIds(), onTable.type, onTable.count()))
      if (!PlayRules::Beats(*PlayRules::Classify(cards), onTable)) weak = cards;
    if (weak.empty()) continue;
    for (int id : weak) ASSERT_TRUE(TapCard(MyCard(id)));
    const size_t before = events.size();
    ASSERT_TRUE(world->Tap("Hud/BtnPlayCard"));
    EXPECT_EQ(Message(), Text("card_not_beat"));
    EXPECT_EQ(events.size(), before);
    EXPECT_EQ(Selected().size(), weak.size()) << "the cards stay selected";
    return;
  }
  FAIL() << "no seed gave the human a play too weak for the table";
}

TEST_F(CardTableHumanTest, APlayOfAnotherKindIsRefusedNamingTheKindOnTheTable) {
  for (const char* lang : {"en", "vi"}) {
    SCOPED_TRACE(lang);
    bool shown = false;
    for (uint64_t seed = 1; seed < 60 && !shown; ++seed) {
      NewWorld(seed);
      // Set after the world is made and before the scene opens, so the table is built and its
      // messages are looked up in this language.
      Core::Model::LaunchOptions::lang() = lang;
      StoreProfile(5000);
      events.clear();
      Open();
      DealAndStart();
      if (!RunUntil([this] { return table->IsTurnOf(0) && table->OnTable().has_value(); }, 60))
        continue;
      // A pair on anything else, or a single on what is no single: never a cut.
      const auto onTable = *table->OnTable();
      // A single on the table is answered with a pair (count 2), and a pair, or whatever else lies
      // there, with a single (count 1), so the kinds always differ.
      const bool single = onTable.type == SourthCard::Game::TYPE_CARD::Single;
      const auto other = CardBot::PlaysOf(
          Seat(0)->HandIds(),
          single ? SourthCard::Game::TYPE_CARD::Pair : SourthCard::Game::TYPE_CARD::Single,
          single ? 2 : 1);
      if (other.empty()) continue;
      for (int id : other.front()) ASSERT_TRUE(TapCard(MyCard(id)));
      const size_t before = events.size();
      ASSERT_TRUE(world->Tap("Hud/BtnPlayCard"));
      std::string expected = Text("card_wrong_kind");
      // The placeholder {0} is three characters long. The kind put in its place is that of the
      // play on the table, not of the cards the player chose.
      expected.replace(expected.find("{0}"), 3,
                       SourthCard::Game::CardTexts::KindName(onTable.type, onTable.count()));
      EXPECT_EQ(Message(), expected);
      EXPECT_EQ(events.size(), before) << "nothing was played";
      shown = true;
    }
    EXPECT_TRUE(shown) << "no seed gave the human a play of another kind";
  }
}

TEST_F(CardTableHumanTest, TheFirstPlayHoldsTheThreeOfSpadesAndTheLeaderCannotPass) {
  OpenAtMyTurn(true);
  EXPECT_TRUE(world->Find("Hud/BtnPlayCard")->activeInHierarchy());
  EXPECT_FALSE(world->Find("Hud/BtnLeftTurn")->activeInHierarchy()) << "no pass when leading";
  // The pass button is hidden here, so the handler is called directly to show that the table
  // itself refuses the pass too.
  table->OnLeftTurnClick();
  EXPECT_EQ(Message(), Text("card_must_lead"));

  Card* other = Seat(0)->listCard.back();
  ASSERT_TRUE(TapCard(other));
  ASSERT_TRUE(Tap("Hud/BtnPlayCard"));
  EXPECT_EQ(Message(), Text("card_first_3bich"));
  EXPECT_TRUE(table->IsTurnOf(0));

  // The refused card is still selected. Without clearing it, the next tap would try to play it
  // together with the three of spades.
  ASSERT_TRUE(Tap("Hud/BtnLeftChoosen"));
  ASSERT_TRUE(TapCard(MyCard(8)));
  ASSERT_TRUE(Tap("Hud/BtnPlayCard"));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().seat, 0);
  EXPECT_EQ(events.back().ids, std::vector<int>{8});
  EXPECT_FALSE(table->IsTurnOf(0));
  EXPECT_FALSE(world->Find("Hud/BtnPlayCard")->activeInHierarchy());
  // Thirteen cards were dealt and one was played.
  EXPECT_EQ(Seat(0)->HandIds().size(), 12u);
  EXPECT_TRUE(MyCard(8) == nullptr) << "the card left the hand";
}

TEST_F(CardTableHumanTest, TheTimerPassesForTheHumanWhenItRunsOut) {
  OpenAtMyTurn(false);
  const double start = Now();
  platform::Node* ring = Seat(0)->bgCountTime->node();
  EXPECT_TRUE(ring->activeInHierarchy()) << "the turn ring shows";
  const size_t before = events.size();
  // Waits until half a second before the limit and expects no new event. The next wait allows one
  // more second, so the pass has to fall around the limit itself.
  ASSERT_FALSE(RunUntil([&] { return events.size() > before; },
                        SourthCard::Game::Player::kTurnSeconds - 0.5))
      << "the human has the whole turn";
  EXPECT_LT(Seat(0)->bgCountTime->fillAmount, 0.05f) << "the ring has nearly run down";
  ASSERT_TRUE(RunUntil([&] { return events.size() > before; }, 1));
  EXPECT_NEAR(Now() - start, SourthCard::Game::Player::kTurnSeconds, 0.05);
  // `before` was the size of the list, so it is now the index of the first event added since, even
  // if other seats have acted after it.
  EXPECT_EQ(events[before].seat, 0);
  EXPECT_TRUE(events[before].passed);
  EXPECT_TRUE(Seat(0)->IsLeftTurn());
  EXPECT_FALSE(ring->activeInHierarchy());
  EXPECT_FALSE(table->IsTurnOf(0));
}

TEST_F(CardTableHumanTest, TheTimerPlaysTheLowestCardWhenTheHumanLeads) {
  OpenAtMyTurn(true);
  const size_t before = events.size();
  // A leader may not pass, so the timer has to play for them. The extra half second leaves room
  // for the event to arrive after the limit.
  ASSERT_TRUE(RunUntil([&] { return events.size() > before; },
                       SourthCard::Game::Player::kTurnSeconds + 0.5));
  EXPECT_EQ(events[before].seat, 0);
  EXPECT_FALSE(events[before].passed);
  EXPECT_EQ(events[before].ids, std::vector<int>{8});
}

TEST_F(CardTableHumanTest, ReadyAsksForTheGoldTheLastPlacePays) {
  NewWorld(1);
  StoreProfile(500);
  Open();
  ASSERT_TRUE(Tap("Hud/BtnReady"));
  const std::string needed = Text("card_not_enough_gold");
  EXPECT_EQ(Message(),
            needed.substr(0, needed.find("{0}")) + "600" + needed.substr(needed.find("{0}") + 3));
  // Gives a deal time to begin, so the checks below would catch one that started in spite of the
  // message.
  world->Advance(1);
  EXPECT_FALSE(table->isChiaBai);
  EXPECT_TRUE(world->Find("Hud/BtnReady")->activeInHierarchy());
}

TEST_F(CardTableHumanTest, LeavingBetweenGamesCostsNothing) {
  NewWorld(1);
  StoreProfile(5000);
  Open();
  ASSERT_TRUE(Tap("Hud/BtnPause"));
  world->Advance(0.5);
  EXPECT_EQ(world->TextOf("Popups/PopupLeaveGameHolder/PopupLeaveGame/TxtContent"),
            Text("leave_game_content"));
  ASSERT_TRUE(Tap("Popups/PopupLeaveGameHolder/PopupLeaveGame/BtnYes"));
  ASSERT_TRUE(RunUntil([this] { return world->Find("StandInLobby") != nullptr; }, 10));
  // No game was dealt, so the gold must be unchanged both in the profile in memory and in its
  // flushed copy.
  EXPECT_EQ(Protocol::LoginResult::gold(), 5000);
  EXPECT_EQ(FlushedGold(), 5000);
}

TEST_F(CardTableHumanTest, LeavingDuringAGameLosesIt) {
  NewWorld(1);
  StoreProfile(5000);
  Open();
  DealAndStart();
  ASSERT_TRUE(Tap("Hud/BtnPause"));
  world->Advance(0.5);
  const std::string content =
      world->TextOf("Popups/PopupLeaveGameHolder/PopupLeaveGame/TxtContent");
  // Only the amount is looked for, so the wording around it may change without breaking the test.
  EXPECT_NE(content.find("600"), std::string::npos) << content;
  ASSERT_TRUE(Tap("Popups/PopupLeaveGameHolder/PopupLeaveGame/BtnYes"));
  ASSERT_TRUE(RunUntil([this] { return world->Find("StandInLobby") != nullptr; }, 10));
  // Leaving costs the 600 named in the popup: 5000 - 600 = 4400.
  EXPECT_EQ(Protocol::LoginResult::gold(), 4400);
  EXPECT_EQ(FlushedGold(), 4400);
}

TEST_F(CardTableHumanTest, TheBackKeyOffersToLeaveAndClosesWhatIsOpen) {
  NewWorld(1);
  StoreProfile(5000);
  Open();
  platform::Node* leave = world->Find("Popups/PopupLeaveGameHolder/PopupLeaveGame");
  platform::Node* setting = world->Find("Popups/PopupSettingHolder/PopupSetting");
  ASSERT_NE(setting, nullptr);
  // With nothing open the back key brings up the leave popup, and a second press only closes it.
  // The half seconds let each popup finish opening or closing before it is checked.
  world->Key(platform::Key::Back);
  world->Advance(0.5);
  EXPECT_TRUE(leave->activeInHierarchy());
  world->Key(platform::Key::Back);
  world->Advance(0.5);
  EXPECT_FALSE(leave->activeInHierarchy());
  EXPECT_EQ(world->Find("StandInLobby"), nullptr) << "closed by the back key, it does not leave";

  ASSERT_TRUE(Tap("Hud/BtnSetting"));
  world->Advance(0.5);
  EXPECT_TRUE(setting->activeInHierarchy());
  world->Key(platform::Key::Back);
  world->Advance(0.5);
  EXPECT_FALSE(setting->activeInHierarchy());
  // One press does one thing: closing the settings must not also bring up the leave popup.
  EXPECT_FALSE(leave->activeInHierarchy());
}

}  // namespace

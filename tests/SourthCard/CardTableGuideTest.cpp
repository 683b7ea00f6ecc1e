#include <gtest/gtest.h>

#include "CardTableFixture.h"
#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/LaunchOptions.h"
#include "SourthCard/Game/CardTableGuide.h"
#include "SourthCard/Game/GameManager.h"

namespace {

using Guide = SourthCard::Game::CardTableGuide;
using Step = Guide::Step;

// The card table's first-game guide, driven as a new player meets it: a card of their own
// selected, a play of their own, the pass explained or made, the prompt closed.
class CardTableGuideTest : public CardTableFixture {
 protected:
  Guide* TheGuide() const { return world->Find("Guide")->GetComponent<Guide>(); }
  bool Shows(const std::string& part) const {
    platform::Node* n = world->Find("Guide/Bubble/" + part);
    return n && n->activeInHierarchy();
  }
  bool Stored() const { return world->store().Saved().count(Guide::kSeenKey) == 1; }
  bool Dealt() const { return table->StartGame && Seat(0)->listCard.size() == 13u; }
};

TEST_F(CardTableGuideTest, ANewPlayerIsWalkedThroughTheFirstGameOnceByTheirOwnActions) {
  // A deal where the player holds the three of spades, and so leads the first game.
  for (uint64_t seed = 1;; ++seed) {
    ASSERT_LT(seed, 60u) << "no deal with the player leading";
    NewWorld(seed);
    StoreProfile(50'000);
    Core::Model::LaunchOptions::firstTableGuide() = true;
    Open();
    if (seed == 1) {
      EXPECT_FALSE(TheGuide()->showing()) << "nothing to point at before the deal";
      EXPECT_FALSE(Stored());
    }
    ASSERT_TRUE(world->Tap("Hud/BtnReady"));
    ASSERT_TRUE(RunUntil([this] { return TheGuide()->showing(); }, 15));
    ASSERT_TRUE(RunUntil([this] { return table->CurrentGame().Turn() >= 0; }, 5));
    if (table->IsTurnOf(0)) break;
  }
  Guide* guide = TheGuide();
  EXPECT_TRUE(Dealt());
  ASSERT_EQ(guide->step(), Step::Select);
  EXPECT_TRUE(Stored()) << "not stored at once";
  EXPECT_EQ(world->TextOf("Guide/Bubble/TxtStep"), "Guide 1/4");
  EXPECT_EQ(world->TextOf("Guide/Bubble/TxtBody"), Text("card_guide_select"));
  EXPECT_FALSE(Shows("BtnNext")) << "the select step waits for a card";
  world->Advance(1.2);
  EXPECT_EQ(guide->step(), Step::Select);
  const int must = table->MustPlay();
  ASSERT_GE(must, 0);
  SourthCard::Game::Card* other =
      Seat(0)->listCard[3]->id == must ? Seat(0)->listCard[4] : Seat(0)->listCard[3];
  ASSERT_TRUE(TapCard(other));
  ASSERT_EQ(guide->step(), Step::Play);
  EXPECT_FALSE(Shows("BtnNext")) << "the play step waits for a play";
  // A play the table refuses (it lacks the three of spades) is not a play.
  ASSERT_TRUE(world->Tap("Hud/BtnPlayCard"));
  world->Advance(0.5);
  EXPECT_EQ(guide->step(), Step::Play);
  other->OnClick();
  MyCard(must)->OnClick();
  ASSERT_TRUE(world->Tap("Hud/BtnPlayCard"));
  world->Frame();
  ASSERT_EQ(guide->step(), Step::Pass);
  ASSERT_TRUE(Shows("BtnNext"));
  // The player's own pass goes on as Next would.
  ASSERT_TRUE(RunUntil([this] { return table->IsTurnOf(0) && table->OnTable().has_value(); }, 60));
  ASSERT_TRUE(world->Tap("Hud/BtnLeftTurn"));
  world->Frame();
  ASSERT_EQ(guide->step(), Step::Turn);
  EXPECT_EQ(world->TextOf("Guide/Bubble/BtnNext/Text"), Text("guide_done"));
  ASSERT_TRUE(world->Tap("Guide/Bubble/BtnNext"));
  EXPECT_EQ(guide->step(), Step::Done);
  EXPECT_FALSE(world->Find("Guide/Bubble")->activeInHierarchy());
  EXPECT_FALSE(world->Find("Guide/Ring")->activeInHierarchy());

  // Back at a card table later in the run, and dealt a game: seen already.
  Open();
  ASSERT_TRUE(world->Tap("Hud/BtnReady"));
  ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 15));
  world->Frame();
  EXPECT_FALSE(TheGuide()->showing());
  EXPECT_FALSE(TheGuide()->waiting());
}

// Skip ends the guide at any step; the help plays it again, from the next deal when no game is
// being played; where the run did not ask for it (tests, --autoplay) it never starts by itself.
TEST_F(CardTableGuideTest, SkipEndsItTheHelpReplaysItAndRunsThatDidNotAskNeverShowIt) {
  for (const bool autoplay : {false, true}) {
    SCOPED_TRACE(autoplay);
    NewWorld(12, autoplay);
    StoreProfile(50'000);
    Open();
    if (!autoplay) {
      ASSERT_TRUE(world->Tap("Hud/BtnReady"));
    }
    ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 20));
    world->Advance(1);
    EXPECT_FALSE(TheGuide()->showing());
    EXPECT_FALSE(TheGuide()->waiting());
    EXPECT_FALSE(Stored());
  }

  NewWorld(13);
  StoreProfile(50'000);
  Open();
  platform::Node* help =
      world->Find("GameManager")->GetComponent<SourthCard::Game::GameManager>()->popupHelp;
  help->GetComponent<Core::Dialog::DialogHandler>()->Show();
  world->Advance(0.5);
  ASSERT_TRUE(world->Tap(help->Path() + "/BtnGuide"));
  world->Advance(0.5);
  EXPECT_FALSE(help->activeInHierarchy());
  EXPECT_TRUE(TheGuide()->waiting()) << "no hand to point at yet";
  EXPECT_FALSE(TheGuide()->showing());
  ASSERT_TRUE(world->Tap("Hud/BtnReady"));
  ASSERT_TRUE(RunUntil([this] { return TheGuide()->showing(); }, 15));
  EXPECT_EQ(TheGuide()->step(), Step::Select);
  ASSERT_TRUE(TapCard(Seat(0)->listCard[3]));
  ASSERT_EQ(TheGuide()->step(), Step::Play);
  ASSERT_TRUE(world->Tap("Guide/Bubble/BtnSkip"));
  EXPECT_EQ(TheGuide()->step(), Step::Done);
  EXPECT_FALSE(world->Find("Guide/Ring")->activeInHierarchy());

  // Replayed during a game, it starts at once.
  help->GetComponent<Core::Dialog::DialogHandler>()->Show();
  world->Advance(0.5);
  ASSERT_TRUE(world->Tap(help->Path() + "/BtnGuide"));
  world->Frame();
  EXPECT_EQ(TheGuide()->step(), Step::Select);
}

}  // namespace

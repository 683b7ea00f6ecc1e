#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "GameCore/Model/LaunchOptions.h"
#include "Protocol/LoginResult.h"
#include "Scenes/BuildSourthCardScene.h"
#include "SourthCard/Game/Card.h"
#include "SourthCard/Game/Player.h"
#include "SourthCard/Game/TableManager.h"
#include "platform/Node.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Image.h"

namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;
using SourthCard::Game::Card;
using SourthCard::Game::TableManager;

bool Reddish(Color c) { return c.r > 0.45f && c.r > c.g + 0.25f && c.r > c.b + 0.2f; }

// The card table in the middle of a game, drawn by the software renderer.
class CardTableRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<SoftwareWorld>(1280, 720);
    ASSERT_TRUE(world->target().ok());
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterSourthCardScene(world->engine().scenes());
    world->Load("SourthCardScene");
    world->Frames(1);
    table = TableManager::Instance();
    ASSERT_NE(table, nullptr);
  }

  // Runs undrawn frames until `done` holds, at most `seconds`.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = world->engine().time() + seconds;
    while (world->engine().time() < end) {
      world->engine().Tick(1.f / 60.f);
      if (done()) return true;
    }
    return false;
  }

  // A point of a card, in its own units from its centre, on the canvas.
  Color On(const Card* card, Vec2 local) const {
    return world->PixelAt(card->node()->WorldMatrix().Apply(local));
  }

  std::unique_ptr<SoftwareWorld> world;
  TableManager* table = nullptr;
};

TEST_F(CardTableRenderTest, MidGameTheHandTheStacksTheTableAndTheTurnShow) {
  table->OnReadyClick();
  // Until the human player is to answer a play on the table; when they lead, their lowest card
  // goes.
  ASSERT_TRUE(RunUntil(
      [this] {
        auto* me = table->Seat(0);
        if (table->IsTurnOf(0) && !table->OnTable() && me->listCardPlay.empty()) {
          me->listCard.front()->OnClick();
          table->OnPlayCardClick();
        }
        return table->IsTurnOf(0) && table->OnTable().has_value();
      },
      120));
  auto* me = table->Seat(0);
  Card* raised = me->listCard[2];
  raised->OnClick();
  RunUntil([] { return false; }, 0.3);
  world->Settle();
  world->Save("card_table_midgame.png");

  // The hand: card faces, the chosen one raised above the others.
  for (const Card* card : me->listCard)
    EXPECT_GT(Luma(On(card, {-44, 0})), 0.75f) << "the face of card " << card->id;
  const Card* lowered = me->listCard[8];
  const float above = raised->node()->localPosition.y - lowered->node()->localPosition.y;
  EXPECT_FLOAT_EQ(above, Card::kRaise);
  // Its top edge shows over the cards beside it: some point of it is the face's white, whatever
  // index or pip the card carries there.
  float brightest = 0;
  for (const Vec2 at : {Vec2{-40, 60}, Vec2{-16, 63}, Vec2{-28, 66}})
    brightest = std::max(brightest, Luma(On(raised, at)));
  EXPECT_GT(brightest, 0.75f);
  EXPECT_LT(
      Luma(world->PixelAt(lowered->node()->WorldMatrix().Apply({-40, 60}) + Vec2{0, Card::kRaise})),
      0.5f)
      << "felt above a card that is not raised";

  // The computers' stacks show their red backs; the last play lies face up in the middle.
  for (int seat = 1; seat < 4; ++seat) {
    const Card* top = table->Seat(seat)->listCard.back();
    EXPECT_TRUE(Reddish(On(top, {-30, -50}))) << "seat " << seat;
  }
  const Card* played = table->listCardPlayed.back();
  EXPECT_TRUE(played->isShow);
  EXPECT_GT(Luma(On(played, {-40, -50})), 0.7f) << "a played card's face";

  // The human's turn: the play and pass buttons and the ring.
  EXPECT_TRUE(world->Find("Hud/BtnPlayCard")->activeInHierarchy());
  EXPECT_TRUE(world->Find("Hud/BtnLeftTurn")->activeInHierarchy());
  const Color play = world->PixelOf("Hud/BtnPlayCard", {-50, 0});
  EXPECT_GT(play.r, 0.7f) << "the gold play button";
  EXPECT_TRUE(me->bgCountTime->node()->activeInHierarchy());
  // The ring in its own green, clear of the avatar's gold frame; the next seat shows none.
  const float ringRadius = 0.38f * me->bgCountTime->node()->size.x;
  const Color ring = world->PixelAt(me->bgCountTime->node()->WorldMatrix().Apply({ringRadius, 0}));
  EXPECT_GT(ring.g, ring.r + 0.25f) << "green";
  Node* other = table->Seat(1)->bgCountTime->node();
  EXPECT_FALSE(other->activeInHierarchy());
}

}  // namespace

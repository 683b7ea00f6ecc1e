/*
 * Moves one card with timed actions, steps the world's clock past each duration and checks where
 * the card ends up and how often the callback ran.
 */
#include <gtest/gtest.h>

#include "GameCore/Util/Action.h"
#include "platform/Node.h"
#include "support/TestWorld.h"

using Core::Util::Action;

namespace {

TEST(Action, MovesTheLocalPositionAndCallsBackAtTheEnd) {
  TestWorld world;
  platform::Node* card = nullptr;
  world.Build([&](platform::Node* root) {
    card = root->AddChild("Card");
    card->localPosition = {10, 20, 5};
  });
  int done = 0;
  Action::MoveByY(card, 30, 0.2f, [&] { ++done; });
  world.Advance(0.1);
  EXPECT_EQ(done, 0);
  // 0.1 + 0.11 passes the 0.2 second duration with a margin, so rounding cannot leave the move
  // unfinished.
  world.Advance(0.11);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(card->localPosition.y, 50);
  EXPECT_FLOAT_EQ(card->localPosition.x, 10);

  Action::MoveBy(card, -10, -50, 0.1f, [&] { ++done; });
  world.Advance(0.11);
  EXPECT_EQ(card->localPosition, platform::Vec3(0, 0, 0)) << "z goes to 0";
  // Both moves run over the same 0.1 seconds: x must end at MoveToX's 8 while y still reaches
  // MoveTo's 4.
  Action::MoveTo(card, 3, 4, 0.1f);
  Action::MoveToX(card, 8, 0.1f);
  world.Advance(0.11);
  EXPECT_FLOAT_EQ(card->localPosition.x, 8);
  EXPECT_FLOAT_EQ(card->localPosition.y, 4);
  Action::MoveByX(card, 2, 0.1f);
  Action::MoveToY(card, -1, 0.1f);
  world.Advance(0.11);
  EXPECT_FLOAT_EQ(card->localPosition.x, 10);
  EXPECT_FLOAT_EQ(card->localPosition.y, -1);
  EXPECT_EQ(done, 2);
  Action::MoveBy(nullptr, 1, 1, 0.1f);  // nothing to move
}

}  // namespace

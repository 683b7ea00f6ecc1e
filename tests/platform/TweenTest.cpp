/*
 * Checks how tweens and sequences move nodes and images, and when their completions run. Each test
 * starts tweens on a fresh world, steps it by a fixed frame, and reads positions, colours or flags
 * set by the callbacks. The later tests cover completions that change other tweens or nodes in the
 * same frame, and targets destroyed while a tween still runs.
 */
#include <gtest/gtest.h>

#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {
Node* MakeNode(TestWorld& world, const char* name = "N") {
  Node* n = nullptr;
  world.Build([&](Node* root) { n = root->AddChild(name); });
  return n;
}
}  // namespace

TEST(Tween, MovesWithOutQuadraticEaseByDefaultAndCompletesOnce) {
  TestWorld world(1, 0.1f);
  Node* n = MakeNode(world);
  int completions = 0;
  Tween::MoveY(n, 100, 1.0f).OnComplete([&] { ++completions; });
  world.Frame(5);                             // half way in time
  EXPECT_NEAR(n->localPosition.y, 75, 0.01);  // out-quad at 0.5 is 0.75
  world.Frame(5);
  EXPECT_FLOAT_EQ(n->localPosition.y, 100);
  EXPECT_EQ(completions, 1);
  world.Frame(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST(Tween, KilledByIdDoesNotCompleteAndStopsMoving) {
  TestWorld world(1, 0.1f);
  Node* n = MakeNode(world);
  bool completed = false, otherCompleted = false;
  Tween::MoveX(n, 100, 1).SetId("scaleDoor").OnComplete([&] { completed = true; });
  Tween::ScaleY(n, 2, 1).SetId("other").OnComplete([&] { otherCompleted = true; });
  world.Frame(3);
  // Taken after 0.3 s of a 1 s move: a kill must leave the node here, neither put back nor sent on
  // to 100.
  const float x = n->localPosition.x;
  Tweens::Kill("scaleDoor");
  world.Frame(20);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(n->localPosition.x, x);
  EXPECT_TRUE(otherCompleted);
}

TEST(Tween, EndlessSequenceRunsUntilKilledById) {
  TestWorld world(1, 0.05f);
  Node* n = MakeNode(world);
  int loops = 0;
  auto seq = Tween::NewSequence();
  seq.Append(Tween::Scale(n, 1.2f, 0.25f)).Append(Tween::Scale(n, 1.0f, 0.25f)).AppendCallback([&] {
    ++loops;
  });
  seq.SetLoops(-1).SetId("pulse");
  world.Advance(5);
  // A round lasts 0.25 + 0.25 = 0.5 s, so 5 s holds about ten; 9 allows for the last one ending a
  // frame late.
  EXPECT_GE(loops, 9);
  EXPECT_TRUE(Tweens::IsActive("pulse"));
  Tweens::Kill("pulse");
  const int before = loops;
  world.Advance(2);
  EXPECT_EQ(loops, before);
  EXPECT_FALSE(Tweens::IsActive("pulse"));
}

TEST(Tween, SequencePlaysAppendedStepsInOrderAndJoinedOnesTogether) {
  TestWorld world(1, 0.1f);
  Node* n = MakeNode(world);
  auto seq = Tween::NewSequence();
  // Both moves fill 0 to 1 s, the pause 1 to 2 s and the way back 2 to 3 s. The last move must
  // take its starting x when its turn comes: read now it would be 0, and x could not be 5 at 2.5
  // s.
  seq.Append(Tween::MoveX(n, 10, 1).SetEase(Ease::Linear))
      .Join(Tween::MoveY(n, 20, 1).SetEase(Ease::Linear))
      .AppendInterval(1)
      .Append(Tween::MoveX(n, 0, 1).SetEase(Ease::Linear));
  world.Advance(1);
  EXPECT_FLOAT_EQ(n->localPosition.x, 10);
  EXPECT_FLOAT_EQ(n->localPosition.y, 20);
  world.Advance(1);
  EXPECT_FLOAT_EQ(n->localPosition.x, 10);  // the pause
  world.Advance(0.5);
  EXPECT_NEAR(n->localPosition.x, 5, 1e-3);
  world.Advance(0.6);
  EXPECT_FLOAT_EQ(n->localPosition.x, 0);
}

TEST(Tween, CompletionsMayStartTweensAndDestroyNodes) {
  TestWorld world(1, 0.1f);
  Node *a = nullptr, *b = nullptr;
  world.Build([&](Node* root) {
    a = root->AddChild("A");
    b = root->AddChild("B");
  });
  bool bCompleted = false, chainCompleted = false;
  // A's completion destroys B while B's own tween finishes in the same frame, and starts a
  // new tween on A.
  Tween::MoveX(a, 1, 0.5f).OnComplete([&] {
    world.Find("B")->Destroy();
    Tween::MoveX(a, 50, 0.5f).OnComplete([&] { chainCompleted = true; });
  });
  // Made after A's tween and due in the same frame, so A's completion has already asked for B to
  // be destroyed when this one is handled. The completion still runs, as the node goes only later.
  Tween::MoveX(b, 1, 0.5f).SetId("b").OnComplete([&] { bCompleted = true; });
  world.Advance(0.5);
  EXPECT_TRUE(bCompleted);  // B finished in the same step, before it was destroyed
  world.Frame();
  EXPECT_EQ(world.Find("B"), nullptr);
  world.Advance(0.6);
  EXPECT_TRUE(chainCompleted);
  EXPECT_FLOAT_EQ(a->localPosition.x, 50);
}

TEST(Tween, CompletionThatKillsAnotherDueTweenPreventsItsCompletion) {
  TestWorld world(1, 0.1f);
  Node* n = MakeNode(world);
  bool second = false;
  // Unlike a destroyed node, a killed tween is out at once. Both are due at 0.5 s and this one was
  // made first, so the other must be checked again before its completion runs.
  Tween::MoveX(n, 1, 0.5f).OnComplete([] { Tweens::Kill("second"); });
  Tween::MoveY(n, 1, 0.5f).SetId("second").OnComplete([&] { second = true; });
  world.Advance(1);
  EXPECT_FALSE(second);
}

TEST(Tween, DiesWithItsTargetWithoutCompleting) {
  TestWorld world(1, 0.1f);
  Node* n = MakeNode(world);
  bool completed = false;
  Image* image = n->AddComponent<Image>();
  Tween::Fade(image, 0, 1).OnComplete([&] { completed = true; });
  // One tween targets the component and this one the node, and destroying the node must end both.
  Tween::Scale(n, 3, 1).OnComplete([&] { completed = true; });
  world.Frame(2);
  n->Destroy();
  world.Advance(2);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST(Tween, FillAndFadeReachTheirTargets) {
  TestWorld world(1, 0.1f);
  Node* n = MakeNode(world);
  Image* image = n->AddComponent<Image>();
  image->fillMethod = FillMethod::Radial360;
  Tween::Fill(image, 0.25f, 0.3f);
  Tween::Fade(image, 0.5f, 0.3f);
  // One frame more than the 0.3 s tweens need, so rounding cannot leave them just short of their
  // end values.
  world.Advance(0.4);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

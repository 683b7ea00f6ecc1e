/*
 * Steps a TestWorld through frames to pin down when routines and named repeating calls run, and
 * when they must stay stopped. Stepper's routines append to steps as they go, mostly the engine
 * time, and the tests compare that record with the time advanced. A routine can be ended by id,
 * with all the others, from inside itself, or by its node going inactive or being destroyed.
 * Repeater just counts calls for the InvokeRepeating tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Component.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {
// Records the moments at which its routine steps run.
class Stepper : public Component {
 public:
  std::vector<double> steps;
  bool finished = false;

  Routine Ticks(int count, double every) {
    for (int i = 0; i < count; ++i) {
      co_await WaitForSeconds(every);
      steps.push_back(engine().time());
    }
    finished = true;
  }
  // The lambda copies the pointer, not the bool, so each check reads the flag as it is then; the
  // bool must outlive the routine.
  Routine WaitFlag(bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    steps.push_back(engine().time());
  }
  Routine StopsItself() {
    steps.push_back(1);
    StopAllRoutines();
    // StopAllRoutines returns to the running body, which goes on until it suspends here and is
    // then not resumed.
    co_await WaitForFrame();
    steps.push_back(2);  // never reached
  }
};

Stepper* AddStepper(TestWorld& world, const char* name = "Stepper") {
  Stepper* s = nullptr;
  world.Build([&](Node* root) { s = root->AddChild(name)->AddComponent<Stepper>(); });
  world.Frame();
  return s;
}
}  // namespace

TEST(Routine, ChainedWaitsKeepExactTimeWhateverTheFrameLength) {
  for (float frame : {1.f / 60, 1.f / 7, 0.1f}) {
    TestWorld world(1, frame);
    Stepper* s = AddStepper(world);
    const double start = world.engine().time();
    s->StartRoutine(s->Ticks(15, 1.0));
    world.Advance(16);
    ASSERT_TRUE(s->finished) << frame;
    ASSERT_EQ(s->steps.size(), 15u);
    for (int i = 0; i < 15; ++i) {
      // Step 0 is due at start + 1 and step 14 at start + 15, each with one frame of slack.
      // Lateness may not add up: if each wait counted from the frame that resumed the last one,
      // later steps could drift out of this window.
      const double due = start + i + 1;
      EXPECT_GE(s->steps[i] + 1e-6, due) << "step " << i << " frame " << frame;
      EXPECT_LT(s->steps[i], due + frame + 1e-6) << "step " << i << " frame " << frame;
    }
  }
}

TEST(Routine, CancelledMidWaitNeverResumes) {
  TestWorld world;
  Stepper* s = AddStepper(world);
  s->StartRoutine(s->Ticks(3, 1.0));
  world.Advance(1.5);
  ASSERT_EQ(s->steps.size(), 1u);
  s->StopAllRoutines();
  world.Advance(5);
  EXPECT_EQ(s->steps.size(), 1u);
  EXPECT_FALSE(s->finished);
}

TEST(Routine, StoppedByIdLeavesTheOthersRunning) {
  TestWorld world;
  Stepper* s = AddStepper(world);
  RoutineId a = s->StartRoutine(s->Ticks(2, 1.0));
  s->StartRoutine(s->Ticks(2, 1.0));
  s->StopRoutine(a);
  // Long enough for ticks at 1 s and 2 s: stopping neither routine would give 4 steps, stopping
  // both 0.
  world.Advance(2.5);
  EXPECT_EQ(s->steps.size(), 2u);  // only the second routine ticked, twice
}

TEST(Routine, StoppingItselfFromInsideEndsAtItsNextWait) {
  TestWorld world;
  Stepper* s = AddStepper(world);
  s->StartRoutine(s->StopsItself());
  world.Frame(3);
  EXPECT_EQ(s->steps, std::vector<double>{1});
}

TEST(Routine, EndsWhenItsNodeIsDeactivatedAndDoesNotComeBack) {
  TestWorld world;
  Stepper* s = AddStepper(world);
  s->StartRoutine(s->Ticks(5, 1.0));
  world.Advance(1.2);
  s->node()->SetActive(false);
  world.Advance(2);
  // Reactivating must not revive the routine, whose four remaining ticks would fit in the 5 s that
  // follow.
  s->node()->SetActive(true);
  world.Advance(5);
  EXPECT_EQ(s->steps.size(), 1u);
  EXPECT_EQ(world.engine().scheduler().RunningCount(s), 0);
}

TEST(Routine, EndsWhenAnAncestorIsDeactivatedOrTheNodeDestroyed) {
  TestWorld world;
  Stepper* child = nullptr;
  Stepper* doomed = nullptr;
  world.Build([&](Node* root) {
    child = root->AddChild("Panel")->AddChild("Inner")->AddComponent<Stepper>();
    doomed = root->AddChild("Doomed")->AddComponent<Stepper>();
  });
  world.Frame();
  child->StartRoutine(child->Ticks(5, 1.0));
  doomed->StartRoutine(doomed->Ticks(5, 1.0));
  world.Find("Panel")->SetActive(false);
  world.Find("Doomed")->Destroy();
  world.Advance(3);
  EXPECT_TRUE(child->steps.empty());
  EXPECT_EQ(world.Find("Doomed"), nullptr);
}

TEST(Routine, WaitUntilChecksEveryFrameFromTheNext) {
  TestWorld world;
  Stepper* s = AddStepper(world);
  // Already true, so only the rule that the first check waits for the next frame keeps steps empty
  // below.
  bool flag = true;
  s->StartRoutine(s->WaitFlag(&flag));
  EXPECT_TRUE(s->steps.empty());  // not in the frame it started
  world.Frame();
  EXPECT_EQ(s->steps.size(), 1u);

  flag = false;
  s->StartRoutine(s->WaitFlag(&flag));
  world.Advance(1);
  EXPECT_EQ(s->steps.size(), 1u);
  flag = true;
  world.Frame();
  EXPECT_EQ(s->steps.size(), 2u);
}

TEST(Routine, InactiveComponentCannotStartOne) {
  TestWorld world;
  Stepper* s = AddStepper(world);
  s->node()->SetActive(false);
  // An id of 0 means no routine was started; activating the node later does not start it after
  // all.
  EXPECT_EQ(s->StartRoutine(s->Ticks(1, 0.1)), 0u);
  s->node()->SetActive(true);
  world.Advance(1);
  EXPECT_TRUE(s->steps.empty());
}

namespace {
class Repeater : public Component {
 public:
  int calls = 0;
};
}  // namespace

TEST(InvokeRepeating, FiresOncePerTickWhateverTheFrameLength) {
  struct Case {
    float frame;
  };
  for (Case c : {Case{1.f / 60}, Case{1.f / 7}, Case{0.5f}, Case{1.f / 144}}) {
    TestWorld world(1, c.frame);
    Repeater* r = nullptr;
    world.Build([&](Node* root) { r = root->AddChild("R")->AddComponent<Repeater>(); });
    // Call k is due at k * 0.1 s, so 10 s holds 100. A 0.5 s frame owes five calls at once, while
    // at 1/144 s most frames owe none.
    r->InvokeRepeating(
        "Tick", [r] { ++r->calls; }, 0.1f, 0.1f);
    world.Advance(10);
    EXPECT_EQ(r->calls, 100) << "frame " << c.frame;
  }
}

TEST(InvokeRepeating, CancelByNameStopsOnlyThatCall) {
  TestWorld world;
  Repeater* r = nullptr;
  world.Build([&](Node* root) { r = root->AddChild("R")->AddComponent<Repeater>(); });
  int other = 0;
  r->InvokeRepeating(
      "A", [r] { ++r->calls; }, 0.1f, 0.1f);
  r->InvokeRepeating(
      "B", [&other] { ++other; }, 0.1f, 0.1f);
  world.Advance(1);
  r->CancelInvoke("A");
  EXPECT_FALSE(r->IsInvoking("A"));
  EXPECT_TRUE(r->IsInvoking("B"));
  world.Advance(1);
  EXPECT_EQ(r->calls, 10);
  EXPECT_EQ(other, 20);
}

TEST(InvokeRepeating, CancelFromInsideTheCallStopsItAtOnce) {
  TestWorld world(1, 0.5f);
  Repeater* r = nullptr;
  world.Build([&](Node* root) { r = root->AddChild("R")->AddComponent<Repeater>(); });
  r->InvokeRepeating(
      "Tick",
      [r] {
        // The first 0.5 s frame owes five calls, and the third cancels, so the other two must be
        // dropped within that same frame.
        if (++r->calls == 3) r->CancelInvoke("Tick");
      },
      0.1f, 0.1f);
  world.Advance(2);  // a long frame owes several ticks; the cancel must stop the catch-up
  EXPECT_EQ(r->calls, 3);
}

/*
 * Checks that TickToNextDue, which may cover many frames in one step, gives the same result as
 * running Tick once a frame. Build puts the same small scene into each world: Show times routines,
 * repeating calls, tweens and an animation and logs each event, while Clock adds up the time its
 * Update is given. Play then drives a world for a fixed number of frames, and the tests compare
 * the logs, clocks and frame counts. Further tests cover what forces a step of a single frame, and
 * Updates that are left out altogether.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Collider2D.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {
// Plays a little of everything the engine times, and writes down when each thing happens, with
// the frame, the random draws and where the moving nodes are.
class Show : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  Node* mover = nullptr;
  Animator* animator = nullptr;
  bool flag = false;

  void Start() override {
    StartRoutine(Script());
    // The draw goes into the log, so a call that is missed, doubled or out of order also shows up
    // as different numbers.
    InvokeRepeating(
        "Tick", [this] { Note("tick " + std::to_string(Random::Range(0, 99))); }, 0.4f, 1.1f);
    Sequence beat = Tween::NewSequence(node());
    beat.AppendInterval(0.3f).AppendCallback([this] { Note("beat"); });
    beat.SetLoops(3);
  }

  void Note(const std::string& what) {
    char line[160];
    std::snprintf(line, sizeof line, "%s at %.4f frame %llu mover %.3f,%.3f", what.c_str(),
                  engine().time(), static_cast<unsigned long long>(engine().frameCount()),
                  mover->localPosition.x, mover->localPosition.y);
    log->push_back(line);
  }

 private:
  // Counted from the start, this wakes at 1.3 s and begins a 0.9 s move, so the note at 2.0 s
  // catches the mover with 0.2 s still to go. The glide then idles for longer than that before it
  // moves, so the two tweens do not pull at the mover together. Its last callback sets flag, which
  // lets the wait below end; flag is not reset, so the script plays once.
  Routine Script() {
    co_await WaitForSeconds(1.3);
    Note("woke");
    Tween::MoveLocal(mover, {200, 50, 0}, 0.9f).OnComplete([this] { Note("moved"); });
    co_await WaitForSeconds(0.7);
    Note("mid-flight");
    animator->Play("sway");
    Sequence glide = Tween::NewSequence(mover);
    glide.AppendInterval(0.6f);
    glide.Append(Tween::MoveY(mover, -80, 0.5f).SetDelay(0.2f));
    glide.AppendCallback([this] {
      Note("glided");
      flag = true;
    });
    co_await WaitUntil([this] { return flag; });
    Note("flag seen");
    co_await WaitForFrame();
    Note("a frame later");
    co_await WaitForSeconds(2.5);
    Note("done");
    // Down for one frame, which quiet ones follow.
    engine().PushKey(Key::Enter);
  }
};

// Counts the time its Update was given, and the frames in which it saw Enter go down.
class Clock : public Component {
 public:
  double seconds = 0;
  int enters = 0;
  void Update(float dt) override {
    seconds += dt;
    // One press must count once, even when the quiet frames after it are covered in a single step.
    if (Input::GetKeyDown(Key::Enter)) ++enters;
  }
};

struct Stage {
  std::vector<std::string> log;
  Clock* clock = nullptr;
};

void Build(TestWorld& world, Stage& stage) {
  world.Build([&](Node* root) {
    Node* mover = root->AddChild("Mover");
    auto* animator = root->AddChild("Swing")->AddComponent<Animator>();
    AnimationClip sway;
    sway.length = 1.6f;
    sway.tracks = {{"", AnimationTrack::Property::Rotation, {{0, 0}, {0.8f, 30}, {1.6f, 0}}}};
    // Show is added after this clip is made, so it is looked up by name when the clip ends.
    sway.onEnd = [&stage, animator] {
      animator->node()->parent()->Find("Show")->GetComponent<Show>()->Note("swayed");
    };
    animator->AddState("sway", std::move(sway));
    auto* show = root->AddChild("Show")->AddComponent<Show>();
    // Note uses log and mover, and the script uses animator, so all three must be set before the
    // scene runs.
    show->log = &stage.log;
    show->mover = mover;
    show->animator = animator;
    stage.clock = root->AddChild("Clock")->AddComponent<Clock>();
  });
}

// Runs `frames` frames, one at a time or to the next thing due; returns the ticks it took.
int Play(TestWorld& world, long frames, bool toNextDue, float frame) {
  int ticks = 0;
  while (frames > 0) {
    world.engine().scenes().FinishDecoding();
    frames -=
        toNextDue ? world.engine().TickToNextDue(frame, frames) : (world.engine().Tick(frame), 1);
    ++ticks;
  }
  return ticks;
}

// The added space makes the whole label match: "tick" finds "tick 42 at ..." but not a longer word
// that begins the same.
bool Saw(const std::vector<std::string>& log, const std::string& what) {
  for (const std::string& line : log)
    if (line.starts_with(what + " ")) return true;
  return false;
}
}  // namespace

TEST(StepToNextDue, PlaysTheSameAsFrameByFrameInFewerFrames) {
  // Each length is a power of two, so sums of frames are exact in floating point and the times
  // below can be compared with EXPECT_EQ.
  for (float frame : {0.25f, 0.125f, 1.f / 64}) {
    // Declared before the worlds and so destroyed after them, because Show keeps a pointer to the
    // log.
    Stage byFrame, toNextDue;
    TestWorld a(7, frame), b(7, frame);
    Build(a, byFrame);
    Build(b, toNextDue);
    // The clock's Update may wait: it only counts, and is told all the time that passed.
    for (Engine* e : {&a.engine(), &b.engine()})
      e->LetUpdatesWait([](const Component& c) { return dynamic_cast<const Clock*>(&c); });
    const long frames = std::lround(12 / frame);
    const int framesRun = Play(a, frames, false, frame);
    const int stepsRun = Play(b, frames, true, frame);
    EXPECT_EQ(toNextDue.log, byFrame.log) << "frame " << frame;
    EXPECT_EQ(b.engine().time(), a.engine().time()) << "frame " << frame;
    EXPECT_EQ(b.engine().frameCount(), a.engine().frameCount()) << "frame " << frame;
    EXPECT_EQ(toNextDue.clock->seconds, byFrame.clock->seconds) << "frame " << frame;
    EXPECT_EQ(byFrame.clock->enters, 1) << "frame " << frame;
    EXPECT_EQ(toNextDue.clock->enters, 1) << "frame " << frame;
    // Without this, a TickToNextDue that took one frame each time would pass. The loop below
    // likewise rules out two logs that match because both lack an event.
    EXPECT_LT(stepsRun, framesRun) << "frame " << frame;
    for (const char* what : {"woke", "moved", "mid-flight", "swayed", "glided", "flag seen",
                             "a frame later", "done", "beat", "tick"})
      EXPECT_TRUE(Saw(byFrame.log, what)) << what << ", frame " << frame;
  }
}

namespace {
// Waits a frame at a time for as long as it runs.
class Framer : public Component {
 public:
  Routine Wait() {
    for (;;) co_await WaitForFrame();
  }
};
}  // namespace

TEST(StepToNextDue, WhatMayChangeAnyFrameKeepsTheFramesComing) {
  struct Case {
    const char* name;
    std::function<void(TestWorld&, Node* root)> set;
  };
  const Case cases[] = {
      {"an Update that does not say when it is due",
       [](TestWorld& w, Node* root) {
         root->AddChild("C")->AddComponent<Clock>();
         // Gets the component past its start, which alone would hold the step to one frame, as a
         // later case shows.
         w.Frame();
       }},
      {"a routine waiting for the next frame",
       [](TestWorld& w, Node* root) {
         auto* f = root->AddChild("F")->AddComponent<Framer>();
         f->StartRoutine(f->Wait());
         w.Frame();
       }},
      {"a tap waiting to be handled",
       [](TestWorld& w, Node*) {
         w.engine().PushTap({0, 0});
       }},
      {"a component that has not started",
       [](TestWorld&, Node* root) { root->AddChild("New")->AddComponent<Framer>(); }},
      {"a collider in the scene",
       [](TestWorld& w, Node* root) {
         root->AddChild("Shape")->AddComponent<Collider2D>();
         w.Frame();
       }},
      {"a node waiting to be destroyed",
       [](TestWorld&, Node* root) { root->AddChild("Doomed")->Destroy(); }},
  };
  for (const Case& c : cases) {
    TestWorld world(1, 0.25f);
    world.Build([](Node*) {});
    c.set(world, world.engine().sceneRoot());
    EXPECT_EQ(world.engine().TickToNextDue(0.25f, 100), 1) << c.name;
  }
  // The control: with nothing to wait for, one call uses up the whole limit of 100, so each 1
  // above comes from its case.
  TestWorld idle(1, 0.25f);
  EXPECT_EQ(idle.engine().TickToNextDue(0.25f, 100), 100) << "nothing due at all";
}

TEST(StepToNextDue, LeftOutUpdatesThatWaitChangeNothingElseAndGetNoFrames) {
  const float frame = 0.25f;
  Stage kept, leftOut;
  TestWorld a(7, frame), b(7, frame);
  Build(a, kept);
  Build(b, leftOut);
  for (Engine* e : {&a.engine(), &b.engine()})
    e->LetUpdatesWait([](const Component& c) { return dynamic_cast<const Clock*>(&c); });
  b.engine().LeaveOutUpdatesThatWait(true);
  const long frames = std::lround(12 / frame);
  Play(a, frames, true, frame);
  Play(b, frames, true, frame);
  // The routines, calls, tweens and the animator (which says when it is due) play as before.
  EXPECT_EQ(leftOut.log, kept.log);
  EXPECT_EQ(b.engine().time(), a.engine().time());
  EXPECT_GT(kept.clock->seconds, 11.9);
  // The clock had its first frame, in which it started, and none after that.
  EXPECT_EQ(leftOut.clock->seconds, static_cast<double>(frame));
}

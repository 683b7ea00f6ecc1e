/*
 * Drives DialogHandler on a small node tree and checks its movements, its named actions and the
 * steps of Show(). The fixture hangs a popup under a holder at y 2000, the tests start movements
 * on it, and world.Advance() lets the time pass in which they progress, so positions and
 * completion counts are read after an advance. SlidingPopup supplies an Open and Close that really
 * move, while RecordingPopup notes the order in which it is woken, prepared and opened.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Dialog/DialogHandler.h"
#include "platform/Node.h"
#include "support/TestWorld.h"

using Core::Dialog::DialogHandler;

namespace {

// A popup that slides in and out as most popups of the game do.
class SlidingPopup : public DialogHandler {
 public:
  void Open() override { RunAnimationY(0, 0.3f); }
  void Close() override {
    // The node is switched off in the completion rather than here, because an inactive popup would
    // vanish before it had slid out.
    RunAnimationY(2000, 0.3f, [this] {
      ++finished;
      node()->SetActive(false);
    });
    // Reached as soon as the slide has been started, so the base Close runs about 0.3 s before the
    // completion above.
    DialogHandler::Close();
  }
  int finished = 0;
};

class DialogHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene owns these nodes. A later Build replaces it, after which holder and popup must not
    // be used.
    world.Build([&](platform::Node* root) {
      holder = root->AddChild("Holder");
      platform::Node* node = holder->AddChild("Popup");
      // The same height that Close slides to, so Open has the full 2000 units to cover.
      node->localPosition = {0, 2000, 0};
      popup = node->AddComponent<SlidingPopup>();
    });
  }
  TestWorld world;  // 60 frames a second
  platform::Node* holder = nullptr;
  SlidingPopup* popup = nullptr;
};

TEST_F(DialogHandlerTest, SetUpTakesTheOwnNodeAsRectangle) {
  EXPECT_EQ(popup->rectTransform(), popup->node());
}

TEST_F(DialogHandlerTest, OpenSlidesInWithTheDefaultEase) {
  popup->Open();
  // Half of the 0.3 s leaves a quarter of the way, 2000 * 0.25 = 500. One frame more or less would
  // shift the result by over 100 units, so the tolerance of 25 also checks the timing.
  world.Advance(0.15);
  // Out-quadratic: three quarters of the way at half time.
  EXPECT_NEAR(popup->node()->localPosition.y, 500, 25);
  world.Advance(0.15);
  EXPECT_FLOAT_EQ(popup->node()->localPosition.y, 0);
}

TEST_F(DialogHandlerTest, CloseRunsItsFinishOnceWhenTheMovementEnds) {
  popup->Open();
  world.Advance(0.3);
  popup->Close();
  // 0.25 s is still short of the 0.3 s movement, so the popup must be active and unfinished. The
  // next 0.1 s carries it past the end.
  world.Advance(0.25);
  EXPECT_EQ(popup->finished, 0);
  EXPECT_TRUE(popup->node()->activeSelf());
  world.Advance(0.1);
  EXPECT_EQ(popup->finished, 1);
  EXPECT_FALSE(popup->node()->activeSelf());
  EXPECT_FLOAT_EQ(popup->node()->localPosition.y, 2000);
  // A long wait after the end shows that the completion is not run again.
  world.Advance(1);
  EXPECT_EQ(popup->finished, 1);
}

TEST_F(DialogHandlerTest, ScaleAndPositionMovementsReachTheirEnds) {
  int done = 0;
  // Both movements run at the same time on different properties and share one counter, which
  // therefore ends at 2.
  popup->RunScaleY(0, 0.3f, [&] { ++done; });
  popup->RunAnimationX(-120, 0.2f, [&] { ++done; });
  // Just over the longer of the two durations, so both have ended.
  world.Advance(0.31);
  EXPECT_FLOAT_EQ(popup->node()->localScale.y, 0);
  EXPECT_FLOAT_EQ(popup->node()->localScale.x, 1) << "only y is scaled";
  EXPECT_FLOAT_EQ(popup->node()->localPosition.x, -120);
  popup->RunAnimation({40, -60}, 0.2f);  // no completion given: nothing to run
  world.Advance(0.21);
  EXPECT_FLOAT_EQ(popup->node()->localPosition.x, 40);
  EXPECT_FLOAT_EQ(popup->node()->localPosition.y, -60);
  EXPECT_EQ(done, 2);
}

TEST_F(DialogHandlerTest, ScreenChosenRectangleMovesInsteadOfTheNode) {
  platform::Node* panel = popup->node()->AddChild("Panel");
  // Later movements act on the panel, while the popup's own node keeps the 2000 it got in SetUp.
  popup->SetRectTransform(panel);
  popup->RunAnimationY(300, 0.1f);
  world.Advance(0.11);
  EXPECT_FLOAT_EQ(panel->localPosition.y, 300);
  EXPECT_FLOAT_EQ(popup->node()->localPosition.y, 2000);
}

TEST_F(DialogHandlerTest, NamedActionsOnePerName) {
  std::vector<std::string> ran;
  EXPECT_TRUE(popup->AddAction("OnResume", [&] { ran.push_back("resume"); }));
  // The refused action neither replaces the first one nor is queued behind it: ran ends with a
  // single "resume".
  EXPECT_FALSE(popup->AddAction("OnResume", [&] { ran.push_back("second"); }));
  EXPECT_TRUE(popup->AddAction("OnQuit", [&] { ran.push_back("quit"); }));
  popup->Run("OnResume");
  // Running or removing an unknown name does nothing, so callers need not ask HasAction first.
  popup->Run("missing");
  popup->RemoveAction("OnQuit");
  popup->Run("OnQuit");
  popup->RemoveAction("never there");
  EXPECT_EQ(ran, std::vector<std::string>{"resume"});
  EXPECT_TRUE(popup->HasAction("OnResume"));
  EXPECT_FALSE(popup->HasAction("OnQuit"));
}

TEST_F(DialogHandlerTest, RunAniFamilyRunsTheNamedActionAtTheEnd) {
  int runs = 0;
  popup->AddAction("Done", [&] { ++runs; });
  // Adding 100 makes a wrong run of this action stand out: the count would be 102 instead of 2 at
  // the end.
  popup->AddAction("", [&] { runs += 100; });
  popup->RunAni({10, 20}, 0.2f, "Done");
  world.Advance(0.1);
  EXPECT_EQ(runs, 0);
  world.Advance(0.11);
  EXPECT_EQ(runs, 1);
  // X and Y move side by side, and only the X movement names an action, so runs goes from 1 to 2.
  popup->RunAniX(5, 0.1f, "Done");
  popup->RunAniY(7, 0.1f, "");  // an empty key runs nothing, even if registered
  world.Advance(0.11);
  EXPECT_EQ(runs, 2);
  EXPECT_FLOAT_EQ(popup->node()->localPosition.x, 5);
  EXPECT_FLOAT_EQ(popup->node()->localPosition.y, 7);
}

// A popup that notes, in order, when it wakes and when it is opened.
class RecordingPopup : public DialogHandler {
 public:
  void Awake() override {
    DialogHandler::Awake();
    events.push_back("awake");
  }
  // Noting "open hidden" makes a Show() that opens before the whole parent chain is active fail
  // the comparison of events.
  void Open() override { events.push_back(node()->activeInHierarchy() ? "open" : "open hidden"); }
  std::vector<std::string> events;
};

// Show() from each state a screen leaves a popup in: both off (most popups), the holder left on
// (the navigator's), and already shown.
TEST(DialogHandlerShow, WakesThePopupInItsHolderThenPreparesItThenOpensIt) {
  using Events = std::vector<std::string>;
  // Waking is expected only where something was off. A popup that is already shown woke during
  // Build, and that entry is cleared before Show().
  const struct {
    const char* name;
    bool holderOn, popupOn;
    Events expected;
  } cases[] = {
      {"both off", false, false, {"awake", "prepare", "open"}},
      {"holder on", true, false, {"awake", "prepare", "open"}},
      {"already shown", true, true, {"prepare", "open"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    platform::Node* holder = nullptr;
    RecordingPopup* popup = nullptr;
    world.Build([&](platform::Node* root) {
      holder = root->AddChild("Holder");
      popup = holder->AddChild("Popup")->AddComponent<RecordingPopup>();
      popup->node()->SetActive(c.popupOn);
      holder->SetActive(c.holderOn);
    });
    // Drops whatever Build itself caused, so the list holds only what Show() does.
    popup->events.clear();
    popup->Show([&] { popup->events.push_back("prepare"); });
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(popup->node()->activeSelf());
    EXPECT_EQ(popup->events, c.expected);
    popup->events.clear();
    // The popup is already awake and visible by now, so neither waking nor a preparation may
    // appear.
    popup->Show();
    EXPECT_EQ(popup->events, Events{"open"}) << "without a preparation, only the opening";
  }
}

TEST_F(DialogHandlerTest, MovementDiesWithThePopup) {
  int done = 0;
  popup->RunAnimationY(0, 0.3f, [&] { ++done; });
  // An empty scene takes the place of the popup's while the movement is under way. Waiting 0.5 s,
  // longer than its 0.3 s, shows that the completion went with it.
  world.Build([](platform::Node*) {});
  world.Advance(0.5);
  EXPECT_EQ(done, 0);
}

}  // namespace

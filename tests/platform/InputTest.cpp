#include <gtest/gtest.h>

#include <functional>

#include "platform/Component.h"
#include "platform/InputShield.h"
#include "platform/Node.h"
#include "platform/Scrollable.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {
Button* AddButton(Node* parent, const char* name, Vec3 at, int* counter) {
  Node* n = parent->AddChild(name);
  n->localPosition = at;
  n->size = {100, 60};
  n->AddComponent<Image>();
  auto* b = n->AddComponent<Button>();
  b->AddListener([counter] { ++*counter; });
  return b;
}
}  // namespace

TEST(Input, TapGoesToTheTopmostActiveButtonOnly) {
  TestWorld world;
  int below = 0, above = 0, hidden = 0;
  world.Build([&](Node* root) {
    AddButton(root, "Below", {0, 0}, &below);
    AddButton(root, "Above", {20, 0}, &above);  // overlaps Below, drawn later
    AddButton(root, "Hidden", {300, 0}, &hidden)->node()->SetActive(false);
    // An icon drawn over a button passes the tap to the button under it.
    Node* icon = world.engine().sceneRoot()->Find("Above")->AddChild("Icon");
    icon->AddComponent<Image>();
  });
  EXPECT_TRUE(world.Tap("Above/Icon"));
  EXPECT_EQ(above, 1);
  EXPECT_FALSE(world.Tap("Hidden"));
  world.engine().PushTap({300, 0});
  world.Frame();
  EXPECT_EQ(hidden, 0);
  // The part of Below under Above belongs to Above; its left edge is its own.
  world.engine().PushTap({-45, 0});
  world.Frame();
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
}

TEST(Input, APopupBackdropCoversTheButtonsBehindIt) {
  TestWorld world;
  int behind = 0, onPopup = 0;
  world.Build([&](Node* root) {
    AddButton(root, "Door", {0, 0}, &behind);
    Node* popup = root->AddChild("Popup");
    popup->size = {1280, 720};
    popup->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    AddButton(popup, "Ok", {0, -200}, &onPopup);
  });
  EXPECT_FALSE(world.Tap("Door"));
  EXPECT_EQ(behind, 0);
  EXPECT_TRUE(world.Tap("Popup/Ok"));
  EXPECT_EQ(onPopup, 1);
  world.Find("Popup")->SetActive(false);
  EXPECT_TRUE(world.Tap("Door"));
  EXPECT_EQ(behind, 1);
}

TEST(Input, NonInteractableButtonIgnoresTaps) {
  TestWorld world;
  int taps = 0;
  Button* b = nullptr;
  world.Build([&](Node* root) { b = AddButton(root, "B", {0, 0}, &taps); });
  b->interactable = false;
  world.Tap("B");
  EXPECT_EQ(taps, 0);
}

// Panel > Row > B (a button), and Side, a sibling of Panel.
TEST(Input, AGroupThatIsNotInteractableSwitchesOffTheButtonsBelowItHoweverTheyCameThere) {
  struct Case {
    const char* name;
    std::function<void(TestWorld&)> change;
    bool interactable;
  };
  const auto offGroup = [](Node* n) { n->AddComponent<CanvasGroup>()->interactable = false; };
  const Case cases[] = {
      {"no group anywhere", [](TestWorld&) {}, true},
      {"a group added to the parent afterwards",
       [&](TestWorld& w) { offGroup(w.Find("Panel/Row")); }, false},
      {"a group two levels up", [&](TestWorld& w) { offGroup(w.Find("Panel")); }, false},
      {"a group beside it, not above", [&](TestWorld& w) { offGroup(w.Find("Side")); }, true},
      {"moved under a group",
       [&](TestWorld& w) {
         offGroup(w.Find("Side"));
         w.Find("Panel")->SetParent(w.Find("Side"));
       },
       false},
      {"moved out from under a group",
       [&](TestWorld& w) {
         offGroup(w.Find("Panel"));
         w.Find("Panel/Row")->SetParent(w.Find("Side"));
       },
       true},
      {"a group that is interactable",
       [](TestWorld& w) { w.Find("Panel")->AddComponent<CanvasGroup>(); }, true},
  };
  for (const Case& c : cases) {
    TestWorld world;
    int taps = 0;
    Button* b = nullptr;
    world.Build([&](Node* root) {
      b = AddButton(root->AddChild("Panel")->AddChild("Row"), "B", {0, 0}, &taps);
      root->AddChild("Side");
    });
    c.change(world);
    EXPECT_EQ(b->IsInteractable(), c.interactable) << c.name;
  }
}

TEST(Input, BackKeyIsSeenForOneFrame) {
  TestWorld world;
  world.engine().PushKey(Key::Back);
  world.Frame();
  EXPECT_TRUE(Input::BackPressed());
  world.Frame();
  EXPECT_FALSE(Input::BackPressed());
}

TEST(Input, KeyboardFocusMovesWithArrowsAndEnterPresses) {
  TestWorld world;
  int left = 0, right = 0;
  world.Build([&](Node* root) {
    AddButton(root, "Left", {-200, 0}, &left);
    AddButton(root, "Right", {200, 0}, &right);
  });
  world.Key(Key::Tab);
  world.Key(Key::Right);
  world.Key(Key::Enter);
  EXPECT_EQ(right, 1);
  world.Key(Key::Left);
  world.Key(Key::Space);
  EXPECT_EQ(left, 1);
}

TEST(Input, WhileAShieldIsUpNothingReachesTheScreenAndAHeldPressIsLetGo) {
  TestWorld world;
  int taps = 0;
  Button* button = nullptr;
  InputField* field = nullptr;
  Node* shield = nullptr;
  world.Build([&](Node* root) {
    button = AddButton(root, "Button", {0, 100}, &taps);
    Node* n = root->AddChild("Name");
    n->localPosition = {0, -100};
    n->size = {300, 60};
    n->AddComponent<Image>();
    field = n->AddComponent<InputField>();
    field->textComponent = n->AddChild("Text")->AddComponent<Label>();
    // Drawn under the others, so that it covers nothing: what it stops, it stops by itself.
    shield = root->AddChild("Shield");
    shield->SetAsFirstSibling();
    shield->AddComponent<InputShield>();
    shield->SetActive(false);
  });
  // Typing into a field that has the focus as the shield rises.
  world.Tap("Name");
  world.Type("ab");
  shield->SetActive(true);
  world.Type("cd");
  world.Key(Key::Backspace);
  world.Key(Key::Enter);
  EXPECT_EQ(field->text(), "ab");
  EXPECT_TRUE(field->focused()) << "Enter reached the field";
  shield->SetActive(false);
  world.Key(Key::Enter);
  EXPECT_FALSE(field->focused());

  // A press held and a keyboard focus on the button as the shield rises.
  world.Key(Key::Tab);
  ASSERT_NE(world.engine().keyboardFocus(), nullptr);
  InputEvent down;
  down.type = InputEvent::Type::PointerDown;
  down.point = button->node()->position().xy();
  world.engine().PushInput(down);
  world.Frame();
  ASSERT_TRUE(button->pressed());
  shield->SetActive(true);
  EXPECT_EQ(world.engine().keyboardFocus(), nullptr) << "no focus is shown behind it";
  InputEvent up = down;
  up.type = InputEvent::Type::PointerUp;
  world.engine().PushInput(up);
  world.Frame();
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(taps, 0) << "a press held as it rose became a tap";
  world.Tap("Button");
  world.Key(Key::Enter);
  world.Key(Key::Space);
  world.Key(Key::Back);
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_EQ(taps, 0);

  // A shield that goes lets everything through again.
  shield->SetActive(false);
  EXPECT_TRUE(world.Tap("Button"));
  EXPECT_EQ(taps, 1);
  // The tap put the keyboard focus away; Tab brings it back to the button.
  world.Key(Key::Tab);
  world.Key(Key::Enter);
  EXPECT_EQ(taps, 2);
  world.engine().PushKey(Key::Back);
  world.Frame();
  EXPECT_TRUE(Input::BackPressed());
}

TEST(Input, TypedTextGoesToTheFocusedFieldWithinItsLimit) {
  TestWorld world;
  InputField* field = nullptr;
  std::string ended;
  world.Build([&](Node* root) {
    Node* n = root->AddChild("Name");
    n->size = {300, 60};
    n->AddComponent<Image>();
    field = n->AddComponent<InputField>();
    field->characterLimit = 5;
    field->textComponent = n->AddChild("Text")->AddComponent<Label>();
    field->onEndEdit.push_back([&](const std::string& s) { ended = s; });
  });
  world.Type("ignored");  // nothing focused yet
  EXPECT_EQ(field->text(), "");
  world.Tap("Name");
  EXPECT_TRUE(field->focused());
  world.Type("Hùng\n\x01Vũ");  // control characters and line breaks are dropped
  EXPECT_EQ(field->text(), "HùngV");
  world.Key(Key::Backspace);
  world.Type("ữ");
  EXPECT_EQ(field->text(), "Hùngữ");
  world.Key(Key::Enter);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended, "Hùngữ");
}

TEST(Input, AFieldLeavesOutWhatItsValidationRefusesAndEscapeGivesTheEditUp) {
  TestWorld world;
  InputField* field = nullptr;
  std::vector<std::string> refused, ended, cancelled;
  world.Build([&](Node* root) {
    Node* n = root->AddChild("Name");
    n->size = {300, 60};
    n->AddComponent<Image>();
    field = n->AddComponent<InputField>();
    field->textComponent = n->AddChild("Text")->AddComponent<Label>();
    // Digits only, and never two sevens in a row.
    field->validateInput = [](const std::string& before, char32_t c) {
      return c >= '0' && c <= '9' && !(c == '7' && !before.empty() && before.back() == '7');
    };
    field->onInputRefused.push_back([&](const std::string& s) { refused.push_back(s); });
    field->onEndEdit.push_back([&](const std::string& s) { ended.push_back(s); });
    field->onCancel.push_back([&](const std::string& s) { cancelled.push_back(s); });
  });
  field->SetText("12");
  world.Tap("Name");
  world.Type("3ab77ü4");
  EXPECT_EQ(field->text(), "12374");
  EXPECT_EQ(refused, std::vector<std::string>{"ab7ü"});
  world.Type("5");
  EXPECT_EQ(refused.size(), 1u) << "nothing refused, nothing told";

  world.Key(Key::Back);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(field->text(), "12") << "as it was when the editing began";
  EXPECT_EQ(field->textComponent->text, "12");
  EXPECT_EQ(cancelled, std::vector<std::string>{"12"});
  EXPECT_TRUE(ended.empty());
  EXPECT_FALSE(Input::BackPressed()) << "the field took the key";

  // Ended the usual way, the edit keeps what was typed.
  world.Tap("Name");
  world.Type("9");
  world.Key(Key::Enter);
  EXPECT_EQ(ended, std::vector<std::string>{"129"});
  EXPECT_EQ(cancelled.size(), 1u);
}

TEST(Input, SingleLineCleaningTable) {
  struct Case {
    const char* existing;
    const char* typed;
    int limit;
    const char* expected;
  };
  const Case cases[] = {
      {"", "abc", 0, "abc"},
      {"", "a\r\nb\tc", 0, "abc"},
      {"", "Nguyễn Văn Đức", 0, "Nguyễn Văn Đức"},
      {"ab", "cdef", 3, "abc"},
      {"",
       "\xff\xfe"
       "ok",
       0, "ok"},                        // invalid UTF-8 bytes dropped
      {"", "x\xe2\x80\xa8y", 0, "xy"},  // line separator
      {"", "\xc2\x85z", 0, "z"},        // C1 next-line control
      {"", "ỉỉỉ", 2, "ỉỉ"},             // limit counts characters, not bytes
  };
  for (const Case& c : cases)
    EXPECT_EQ(AppendSingleLine(c.existing, c.typed, c.limit), c.expected) << c.typed;
}

TEST(Input, ToggleFlipsAndReports) {
  TestWorld world;
  Toggle* toggle = nullptr;
  std::vector<bool> seen;
  world.Build([&](Node* root) {
    Node* n = root->AddChild("T");
    n->AddComponent<Image>();
    toggle = n->AddComponent<Toggle>();
    toggle->onValueChanged.push_back([&](bool v) { seen.push_back(v); });
  });
  world.Tap("T");
  world.Tap("T");
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// A right click, or a press held still long enough on a button that has something to do with
// one, is a secondary tap; the release after a long press is no tap.
TEST(Input, RightClickAndLongPressAreSecondaryTaps) {
  struct Case {
    const char* name;
    bool secondary;  // the button has a secondary action
    double hold;     // seconds held; negative for a right click
    float drift;     // how far the pointer wanders while held
    int taps;
    int secondaries;
  };
  const Case cases[] = {
      {"right click", true, -1, 0, 0, 1},
      {"right click on a button without one", false, -1, 0, 0, 0},
      {"long press", true, 0.6, 0, 0, 1},
      {"short press", true, 0.3, 0, 1, 0},
      {"long press that wandered off", true, 0.6, 30, 1, 0},
      {"long press that wandered a little", true, 0.6, 5, 0, 1},
      {"long press on a button without one", false, 0.6, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    int taps = 0, secondaries = 0;
    world.Build([&](Node* root) {
      Button* b = AddButton(root, "Door", {0, 0}, &taps);
      b->node()->size = {200, 120};
      if (c.secondary) b->AddSecondaryListener([&] { ++secondaries; });
    });
    if (c.hold < 0) {
      EXPECT_TRUE(world.RightClick("Door"));
    } else {
      InputEvent e;
      e.type = InputEvent::Type::PointerDown;
      world.engine().PushInput(e);
      world.Frame();
      e.type = InputEvent::Type::PointerMove;
      e.point = {c.drift, 0};
      world.engine().PushInput(e);
      world.Advance(c.hold);
      e.type = InputEvent::Type::PointerUp;
      world.engine().PushInput(e);
      world.Frame(2);
    }
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(secondaries, c.secondaries);
  }
}

// The held press keeps every frame due, so that a run stepping over quiet frames still sees it
// become a long press on time.
TEST(Input, AHeldPressIsDueEveryFrame) {
  TestWorld world;
  int taps = 0, secondaries = 0;
  world.Build([&](Node* root) {
    AddButton(root, "Door", {0, 0}, &taps)->AddSecondaryListener([&] { ++secondaries; });
  });
  InputEvent e;
  e.type = InputEvent::Type::PointerDown;
  world.engine().PushInput(e);
  world.Frame();
  for (int i = 0; i < 40 && secondaries == 0; ++i) world.engine().TickToNextDue(1.f / 60, 600);
  EXPECT_EQ(secondaries, 1);
  EXPECT_NEAR(world.engine().time(), 0.5 + 1.0 / 60, 1.5 / 60);
}

// Enter or Space that press the focused button are spent on it; without a focus the screen sees
// the key.
TEST(Input, AKeyThatPressesTheFocusIsNotAlsoTheScreens) {
  TestWorld world;
  int pressed = 0;
  world.Build([&](Node* root) { AddButton(root, "Only", {0, 0}, &pressed); });
  world.Key(Key::Space);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_EQ(pressed, 0);
  world.Key(Key::Tab);
  world.Key(Key::Space);
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  world.Key(Key::Enter);
  EXPECT_EQ(pressed, 2);
  EXPECT_FALSE(Input::GetKeyDown(Key::Enter));
}

// The pointer and the keyboard take turns: any press of the pointer, on a button or on nothing,
// a right click or a long press, ends the keyboard focus, so Space is the screen's again and no
// frame is left on a button the player no longer aims at. Tab brings the focus back.
TEST(Input, APointerPressEndsTheKeyboardFocus) {
  struct Case {
    const char* name;
    std::function<void(TestWorld&)> press;
  };
  const Case cases[] = {
      {"a tap on another button", [](TestWorld& w) { ASSERT_TRUE(w.Tap("Other")); }},
      {"a tap on the focused button itself", [](TestWorld& w) { ASSERT_TRUE(w.Tap("Focused")); }},
      {"a tap on nothing",
       [](TestWorld& w) {
         w.engine().PushTap({500, 300});
         w.Frame();
       }},
      {"a right click", [](TestWorld& w) { ASSERT_TRUE(w.RightClick("Other")); }},
      {"a long press", [](TestWorld& w) { ASSERT_TRUE(w.Hold("Other", 1.0)); }},
      {"a press let go elsewhere",
       [](TestWorld& w) {
         InputEvent down;
         down.type = InputEvent::Type::PointerDown;
         down.point = {200, 0};
         w.engine().PushInput(down);
         InputEvent up = down;
         up.type = InputEvent::Type::PointerUp;
         up.point = {500, 300};
         w.engine().PushInput(up);
         w.Frame();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    int focused = 0, other = 0;
    world.Build([&](Node* root) {
      AddButton(root, "Focused", {-200, 0}, &focused);
      AddButton(root, "Other", {200, 0}, &other)->AddSecondaryListener([] {});
    });
    world.Key(Key::Tab);
    ASSERT_NE(world.engine().keyboardFocus(), nullptr);
    ASSERT_EQ(world.engine().keyboardFocus()->node()->name(), "Focused");
    c.press(world);
    EXPECT_EQ(world.engine().keyboardFocus(), nullptr) << "the frame stays after the pointer";
    const int before = focused;
    world.Key(Key::Space);
    EXPECT_EQ(focused, before) << "Space still pressed the button that had the focus";
    EXPECT_TRUE(Input::GetKeyDown(Key::Space)) << "the screen did not see Space";
    world.Key(Key::Tab);
    EXPECT_NE(world.engine().keyboardFocus(), nullptr) << "Tab brings the focus back";
  }
}

namespace {

// A page the wheel scrolls: it adds up the turns it is handed.
class WheelPage : public Component, public Scrollable {
 public:
  Node* node() const override { return Component::node(); }
  void OnScroll(float steps) override { turned += steps; }
  float turned = 0;
};

}  // namespace

// The wheel goes to the nearest scrollable at or above what is under the pointer (a picture on
// the page passes it on), and a backdrop in front of the page keeps it.
TEST(Input, TheWheelReachesThePageUnderThePointerUnlessSomethingCoversIt) {
  TestWorld world;
  WheelPage* page = nullptr;
  Node* backdrop = nullptr;
  world.Build([&](Node* root) {
    Node* n = root->AddChild("Page");
    n->size = {400, 300};
    n->AddComponent<Image>();
    page = n->AddComponent<WheelPage>();
    Node* picture = n->AddChild("Picture");
    picture->localPosition = {100, 0};
    picture->size = {50, 50};
    picture->AddComponent<Image>();
    backdrop = root->AddChild("Backdrop");
    backdrop->size = {2000, 2000};
    backdrop->AddComponent<Image>();
    backdrop->SetActive(false);
  });
  auto wheel = [&](Vec2 at, float steps) {
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.point = at;
    e.wheel = steps;
    world.engine().PushInput(e);
    world.Frame();
  };
  wheel({0, 0}, 2);
  wheel({100, 0}, -0.5f);  // over the picture
  wheel({500, 0}, 3);      // beside the page
  EXPECT_FLOAT_EQ(page->turned, 1.5f);
  backdrop->SetActive(true);
  wheel({0, 0}, 1);
  EXPECT_FLOAT_EQ(page->turned, 1.5f);
}

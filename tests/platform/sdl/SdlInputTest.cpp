/*
 * Hand-made SDL events go through SdlInput into the engine of a TestWorld, and the tests check
 * what reaches a button, a text field and a page that scrolls. In most tests a static or free
 * helper builds the event, Feed passes it to the shared `input`, and world.Frame() runs before the
 * outcome is read. The focus cases also stamp each event with a time, because their outcome
 * depends on how close together the events are. Only the text input test starts SDL's video
 * subsystem, and it is skipped where that fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Scrollable.h"
#include "platform/sdl/SdlInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

using namespace platform;
using platform::sdl::SdlInput;

namespace {

// A 1280x720 screen with a button to the upper right and a text field below it.
class SdlInputTest : public ::testing::Test {
 protected:
  // Canvas positions count from the middle of the screen with y upwards, while window pixels count
  // from the upper left with y downwards. The button at (200, 100) is therefore centred on pixel
  // (640 + 200, 360 - 100) = (840, 260), the point most tests press.
  void SetUp() override {
    world.Build([this](Node* root) {
      Node* b = root->AddChild("Button");
      b->localPosition = {200, 100};
      b->size = {100, 60};
      b->AddComponent<Image>();
      button = b->AddComponent<Button>();
      button->AddListener([this] { ++taps; });
      Node* f = root->AddChild("Field");
      f->localPosition = {0, -200};
      f->size = {300, 50};
      f->AddComponent<Image>();
      field = f->AddComponent<InputField>();
      field->textComponent = f->AddChild("Text")->AddComponent<Label>();
    });
  }

  // `pixelsPerPoint` says how many renderer pixels one window coordinate covers. With 2, a mouse
  // event at (420, 130) lands on pixel (840, 260).
  void Feed(const SDL_Event& e, float pixelsPerPoint = 1) {
    input.Handle(e, world.engine(), pixelsPerPoint);
  }
  // SDL_Event is a union, so the position has to go into the member that belongs to the type:
  // `motion` for a move, `button` for a press or release. A `which` of SDL_TOUCH_MOUSEID marks a
  // mouse event that SDL made from a touch.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // Finger positions are fractions of the window from 0 to 1, not pixels, so callers divide by
  // 1280 and 720.
  static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }

  TestWorld world;
  SdlInput input;
  // SetUp points these two into the scene it builds. A test that builds another scene must not go
  // on using them.
  InputField* field = nullptr;
  Button* button = nullptr;
  int taps = 0;
};

// The button is 100 units wide and covers canvas x from 150 to 250. Pixel 700 is canvas x 60, well
// to the left of it.
TEST_F(SdlInputTest, MouseClicksBecomeTapsInCanvasUnits) {
  // The button's centre (200, 100) is pixel (840, 260) of a 1280x720 window.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 840, 260));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 840, 260));
  world.Frame();
  EXPECT_EQ(taps, 1);
  // A click beside it does nothing.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 700, 260));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 700, 260));
  world.Frame();
  EXPECT_EQ(taps, 1);
  // On a dense screen the window's coordinates are half the renderer's pixels.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 420, 130), 2);
  Feed(Mouse(SDL_MOUSEBUTTONUP, 420, 130), 2);
  world.Frame();
  EXPECT_EQ(taps, 2);
}

TEST_F(SdlInputTest, ARightClickIsASecondaryTapAndNoTap) {
  int secondaries = 0;
  world.engine().sceneRoot()->Find("Button")->GetComponent<Button>()->AddSecondaryListener(
      [&] { ++secondaries; });
  SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 840, 260);
  SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, 840, 260);
  // Mouse() fills in the left button, so both halves of the click are changed to the right one.
  down.button.button = up.button.button = SDL_BUTTON_RIGHT;
  Feed(down);
  Feed(up);
  world.Frame();
  EXPECT_EQ(secondaries, 1);
  EXPECT_EQ(taps, 0);
  // Beside the button it reaches nothing.
  SDL_Event beside = Mouse(SDL_MOUSEBUTTONUP, 700, 260);
  beside.button.button = SDL_BUTTON_RIGHT;
  Feed(beside);
  world.Frame();
  EXPECT_EQ(secondaries, 1);
}

TEST_F(SdlInputTest, TouchesTapOnceEvenWithTheMouseEventsSdlMakesFromThem) {
  // The float literals matter: 840 / 1280 in integers would be 0.
  const float x = 840.f / 1280, y = 260.f / 720;
  Feed(Finger(SDL_FINGERDOWN, x, y));
  // SDL follows a touch with matching mouse events unless told otherwise. They are interleaved
  // here as they would arrive, and a handler that took both kinds would count the one touch twice.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 840, 260, SDL_TOUCH_MOUSEID));
  Feed(Finger(SDL_FINGERUP, x, y));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 840, 260, SDL_TOUCH_MOUSEID));
  world.Frame();
  EXPECT_EQ(taps, 1);
  // A second finger while the first is down is not a second pointer.
  Feed(Finger(SDL_FINGERDOWN, x, y, 1));
  Feed(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2));
  // The second finger is at pixel (128, 72), far from the button. If its release ended the first
  // finger's press, or its position replaced the first one's, the tap below would be lost.
  Feed(Finger(SDL_FINGERUP, 0.1f, 0.1f, 2));
  Feed(Finger(SDL_FINGERUP, x, y, 1));
  world.Frame();
  EXPECT_EQ(taps, 2);
}

TEST_F(SdlInputTest, KeysMapToTheGamesKeys) {
  const std::pair<SDL_Keycode, Key> table[] = {
      {SDLK_ESCAPE, Key::Back},
      {SDLK_AC_BACK, Key::Back},
      {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},
      {SDLK_SPACE, Key::Space},
      {SDLK_TAB, Key::Tab},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},
      {SDLK_1, Key::Num1},
      {SDLK_KP_3, Key::Num3},
      {SDLK_6, Key::Num6},
      {SDLK_F11, Key::F11},
      {SDLK_u, Key::U},
      {SDLK_c, Key::C},
      {SDLK_r, Key::R},
      {SDLK_d, Key::D},
      {SDLK_PAGEUP, Key::PageUp},
      {SDLK_PAGEDOWN, Key::PageDown},
  };
  // Each key is checked twice: in the mapping alone, and through Handle and a frame to what the
  // engine reports.
  for (auto [sdlKey, key] : table) {
    EXPECT_EQ(SdlInput::KeyFor(sdlKey), key) << SDL_GetKeyName(sdlKey);
    Feed(KeyDown(sdlKey));
    world.Frame();
    EXPECT_TRUE(world.engine().KeyDown(key)) << SDL_GetKeyName(sdlKey);
  }
  // Keys outside the mapping give no value instead of some default key. 7 lies just past the
  // highest digit in the table.
  EXPECT_EQ(SdlInput::KeyFor(SDLK_a), std::nullopt);
  EXPECT_EQ(SdlInput::KeyFor(SDLK_b), std::nullopt);
  EXPECT_EQ(SdlInput::KeyFor(SDLK_7), std::nullopt);
}

// Both events are marked as repeats, with no first press before them. Back ignores a repeat, so
// holding the key does not go back again and again, while an arrow key accepts it.
TEST_F(SdlInputTest, HeldKeysRepeatOnlyWhereRepeatingHelps) {
  Feed(KeyDown(SDLK_ESCAPE, 0, true));
  world.Frame();
  EXPECT_FALSE(world.engine().KeyDown(Key::Back));
  Feed(KeyDown(SDLK_RIGHT, 0, true));
  world.Frame();
  EXPECT_TRUE(world.engine().KeyDown(Key::Right));
}

TEST_F(SdlInputTest, TypedAndComposedTextReachTheFocusedField) {
  field->Focus();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text sits in a fixed array inside the event, so the copy is bounded by the size of that
  // array.
  SDL_strlcpy(text.text.text, "Xỉu", sizeof(text.text.text));
  Feed(text);
  world.Frame();
  EXPECT_EQ(field->text(), "Xỉu");

  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  SDL_strlcpy(editing.edit.text, "ơ", sizeof(editing.edit.text));
  Feed(editing);
  world.Frame();
  EXPECT_EQ(field->text(), "Xỉu");  // not typed yet, only shown
  // The label shows the composed letter straight after the typed text, while text() leaves it out.
  // Searching instead of comparing the whole label leaves room for anything else it shows.
  EXPECT_NE(field->textComponent->text.find("Xỉuơ"), std::string::npos);

  // Backspace repeats while held, and removes whole letters.
  Feed(KeyDown(SDLK_BACKSPACE));
  Feed(KeyDown(SDLK_BACKSPACE, 0, true));
  world.Frame();
  // The press and its repeat remove one letter each: "Xỉu", then "Xỉ", then "X". The middle letter
  // takes more than one byte in UTF-8, so deleting byte by byte would not end here.
  EXPECT_EQ(field->text(), "X");
}

TEST_F(SdlInputTest, TextInputRunsOnlyWhileAFieldHasFocus) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  // Starting the video subsystem can itself turn text input on, so it is turned off first to begin
  // from a known state.
  SDL_StopTextInput();
  input.FollowFocus(world.engine());
  EXPECT_FALSE(SDL_IsTextInputActive());
  field->Focus();
  input.FollowFocus(world.engine());
  EXPECT_TRUE(SDL_IsTextInputActive());
  field->EndEdit();
  input.FollowFocus(world.engine());
  EXPECT_FALSE(SDL_IsTextInputActive());
  // Balances the SDL_InitSubSystem above. The checks before it are EXPECTs, which do not leave the
  // test, so this is reached even when one fails.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// One step of a player's time with the window: the mouse or a finger pressing and letting go
// over the button, or the window losing and finding its focus.
struct Step {
  Uint32 type;
  Uint8 window = 0;  // which window event, for SDL_WINDOWEVENT
};

namespace S {
constexpr Step Down{SDL_MOUSEBUTTONDOWN}, Up{SDL_MOUSEBUTTONUP};
constexpr Step FingerDown{SDL_FINGERDOWN}, FingerUp{SDL_FINGERUP};
constexpr Step FocusLost{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST};
constexpr Step FocusGained{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED};
constexpr Step Minimised{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED};
constexpr Step Restored{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED};
constexpr Step Hidden{SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN};
constexpr Step Shown{SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN};
// These are application events with a type of their own, so `window` stays 0 and EventFor does not
// use it.
constexpr Step Background{SDL_APP_WILLENTERBACKGROUND}, Foreground{SDL_APP_DIDENTERFOREGROUND};
}  // namespace S

// The step as SDL delivers it, at `ms` on SDL's clock, over the button.
SDL_Event EventFor(Step step, Uint32 ms) {
  SDL_Event e{};
  e.type = step.type;
  if (step.type == SDL_WINDOWEVENT) e.window.event = step.window;
  if (step.type == SDL_MOUSEBUTTONDOWN || step.type == SDL_MOUSEBUTTONUP) {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 840;
    e.button.y = 260;
  }
  if (step.type == SDL_FINGERDOWN || step.type == SDL_FINGERUP) {
    e.tfinger.fingerId = 1;
    e.tfinger.x = 840.f / 1280;
    e.tfinger.y = 260.f / 720;
  }
  // Every SDL event begins with its type and timestamp, so this one write serves all the kinds
  // above. Stamping the events lets a case span seconds without waiting.
  e.common.timestamp = ms;
  return e;
}

struct TimedStep {
  Step step;
  Uint32 ms;
};

struct FocusCase {
  std::string name;
  std::vector<TimedStep> steps;
  int taps;  // taps of the button once every step is fed and a frame has run
};
}  // namespace

// A click acts only if it is neither made while the focus is away nor the one that brings it back.
// Time tells the latter apart: with the focus back at 1000, a press at 1004 is dropped and one at
// 1600 acts. Only one click is dropped this way, so after the press at 1000 has been taken, the
// one at 1150 acts although the focus came back just 147 ms before.
TEST_F(SdlInputTest, ClicksMadeWhileTheWindowWasAwayAreDroppedNotReplayed) {
  const FocusCase cases[] = {
      {"a click in the focused window", {{S::Down, 100}, {S::Up, 150}}, 1},
      {"a press held as the focus goes, let go after it is back",
       {{S::Down, 100}, {S::FocusLost, 200}, {S::FocusGained, 900}, {S::Up, 2000}},
       0},
      {"a press held as the window is minimised",
       {{S::Down, 100},
        {S::Minimised, 200},
        {S::Restored, 900},
        {S::FocusGained, 950},
        {S::Up, 2000}},
       0},
      {"clicks while another window has the focus",
       {{S::FocusLost, 100}, {S::Down, 200}, {S::Up, 250}, {S::Down, 400}, {S::Up, 450}},
       0},
      {"the click that gives the focus back, before the focus event",
       {{S::FocusLost, 100}, {S::Down, 1000}, {S::FocusGained, 1003}, {S::Up, 1080}},
       0},
      {"the click that gives the focus back, after the focus event",
       {{S::FocusLost, 100}, {S::FocusGained, 1000}, {S::Down, 1004}, {S::Up, 1080}},
       0},
      {"only one click is taken for the focus",
       {{S::FocusLost, 100},
        {S::Down, 1000},
        {S::FocusGained, 1003},
        {S::Up, 1080},
        {S::Down, 1150},
        {S::Up, 1200}},
       1},
      {"a press held as the window is hidden", {{S::Down, 100}, {S::Hidden, 200}, {S::Up, 300}}, 0},
      {"a click after a window made anew, with no focus events",
       {{S::Hidden, 10}, {S::Shown, 100}, {S::Down, 200}, {S::Up, 250}},
       1},
      {"a click after the window came back from the taskbar with no focus events",
       {{S::Minimised, 100}, {S::Restored, 900}, {S::Down, 1000}, {S::Up, 1050}},
       1},
      {"a click well after the keyboard brought the focus back",
       {{S::FocusLost, 100}, {S::FocusGained, 1000}, {S::Down, 1600}, {S::Up, 1650}},
       1},
      {"a touch held as the app goes to the background",
       {{S::FingerDown, 100}, {S::Background, 200}, {S::Foreground, 5000}, {S::FingerUp, 6000}},
       0},
      {"a touch while another window has the focus",
       {{S::FocusLost, 100}, {S::FingerDown, 200}, {S::FingerUp, 250}},
       0},
      {"a touch well after the app came back",
       {{S::Background, 100}, {S::Foreground, 5000}, {S::FingerDown, 6000}, {S::FingerUp, 6050}},
       1},
  };
  for (const FocusCase& c : cases) {
    // Each case starts its clock again near 100, so focus state and times left from the case
    // before would spoil it. The world is kept, which means a button left pressed would carry
    // over.
    SdlInput fresh;
    input = fresh;
    taps = 0;
    for (const TimedStep& step : c.steps) Feed(EventFor(step.step, step.ms));
    world.Frame();
    EXPECT_EQ(taps, c.taps) << c.name;
    EXPECT_FALSE(button->pressed()) << c.name << ": the button is left held down";
    // Whatever happened, the next click acts.
    const Uint32 later = c.steps.back().ms + 5000;
    // Some cases end with the focus still lost, so it is given back first. The click follows a
    // full second later, late enough not to be taken for the one that brought the focus.
    Feed(EventFor(S::FocusGained, later));
    Feed(EventFor(S::Down, later + 1000));
    Feed(EventFor(S::Up, later + 1050));
    world.Frame();
    // Exactly one more tap: a dropped click that was merely postponed would show up here as an
    // extra one.
    EXPECT_EQ(taps, c.taps + 1) << c.name << ": a click after it";
  }
}

}  // namespace

namespace {

// A page the wheel scrolls: it notes each turn it is handed.
class WheelLog : public Component, public Scrollable {
 public:
  // Both bases have a node(), and this answers Scrollable's with the component's own. Without the
  // qualifier the call would be to this override itself and never end.
  Node* node() const override { return Component::node(); }
  void OnScroll(float steps) override { turns.push_back(steps); }
  std::vector<float> turns;
};

// `y` holds whole steps and `preciseY` the exact turn: -2.5 is stored as -2 and -2.5. The event
// carries the pointer's position itself, so no motion event has to come first.
SDL_Event Wheel(float y, int mouseX, int mouseY, Uint32 direction = SDL_MOUSEWHEEL_NORMAL,
                Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.which = which;
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.preciseY = y;
  e.wheel.direction = direction;
  e.wheel.mouseX = mouseX;
  e.wheel.mouseY = mouseY;
  return e;
}

// The wheel reaches the page under the pointer, away from the player as a positive turn
// whichever way the system flips it, and not while the pointer is elsewhere.
TEST_F(SdlInputTest, TheWheelScrollsThePageUnderThePointer) {
  WheelLog* page = nullptr;
  world.Build([&](Node* root) {
    Node* n = root->AddChild("Page");
    n->localPosition = {-300, 100};  // window pixels 340 and 260 at 1280x720
    n->size = {200, 200};
    n->AddComponent<Image>();
    page = n->AddComponent<WheelLog>();
  });
  Feed(Wheel(1, 340, 260));
  Feed(Wheel(-2.5f, 300, 300));
  Feed(Wheel(1, 340, 260, SDL_MOUSEWHEEL_FLIPPED));
  Feed(Wheel(1, 900, 260));                                            // over nothing that scrolls
  Feed(Wheel(1, 340, 260, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID));  // made up from a touch
  world.Frame();
  // The page covers pixels 240 to 440 across and 160 to 360 down, so the first three turns land on
  // it. The flipped one arrives with its sign reversed, and the last two leave no entry.
  EXPECT_EQ(page->turns, (std::vector<float>{1, -2.5f, -1}));
}

}  // namespace

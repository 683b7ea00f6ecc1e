#include <gtest/gtest.h>

#include "platform/Node.h"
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
  void SetUp() override {
    world.Build([this](Node* root) {
      Node* b = root->AddChild("Button");
      b->localPosition = {200, 100};
      b->size = {100, 60};
      b->AddComponent<Image>();
      b->AddComponent<Button>()->AddListener([this] { ++taps; });
      Node* f = root->AddChild("Field");
      f->localPosition = {0, -200};
      f->size = {300, 50};
      f->AddComponent<Image>();
      field = f->AddComponent<InputField>();
      field->textComponent = f->AddChild("Text")->AddComponent<Label>();
    });
  }

  void Feed(const SDL_Event& e, float pixelsPerPoint = 1) {
    input.Handle(e, world.engine(), pixelsPerPoint);
  }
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
  InputField* field = nullptr;
  int taps = 0;
};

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
  const float x = 840.f / 1280, y = 260.f / 720;
  Feed(Finger(SDL_FINGERDOWN, x, y));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 840, 260, SDL_TOUCH_MOUSEID));
  Feed(Finger(SDL_FINGERUP, x, y));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 840, 260, SDL_TOUCH_MOUSEID));
  world.Frame();
  EXPECT_EQ(taps, 1);
  // A second finger while the first is down is not a second pointer.
  Feed(Finger(SDL_FINGERDOWN, x, y, 1));
  Feed(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2));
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
  };
  for (auto [sdlKey, key] : table) {
    EXPECT_EQ(SdlInput::KeyFor(sdlKey), key) << SDL_GetKeyName(sdlKey);
    Feed(KeyDown(sdlKey));
    world.Frame();
    EXPECT_TRUE(world.engine().KeyDown(key)) << SDL_GetKeyName(sdlKey);
  }
  EXPECT_EQ(SdlInput::KeyFor(SDLK_a), std::nullopt);
  EXPECT_EQ(SdlInput::KeyFor(SDLK_b), std::nullopt);
  EXPECT_EQ(SdlInput::KeyFor(SDLK_7), std::nullopt);
}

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
  EXPECT_NE(field->textComponent->text.find("Xỉuơ"), std::string::npos);

  // Backspace repeats while held, and removes whole letters.
  Feed(KeyDown(SDLK_BACKSPACE));
  Feed(KeyDown(SDLK_BACKSPACE, 0, true));
  world.Frame();
  EXPECT_EQ(field->text(), "X");
}

TEST_F(SdlInputTest, TextInputRunsOnlyWhileAFieldHasFocus) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  SDL_StopTextInput();
  input.FollowFocus(world.engine());
  EXPECT_FALSE(SDL_IsTextInputActive());
  field->Focus();
  input.FollowFocus(world.engine());
  EXPECT_TRUE(SDL_IsTextInputActive());
  field->EndEdit();
  input.FollowFocus(world.engine());
  EXPECT_FALSE(SDL_IsTextInputActive());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

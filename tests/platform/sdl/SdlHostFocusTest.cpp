#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace platform;

namespace {

// The GL driver behind SDL's offscreen display leaks a few kilobytes it loads; not ours.
struct LeaksOfTheDisplayIgnored {
#if defined(__SANITIZE_ADDRESS__)
  LeaksOfTheDisplayIgnored() { __lsan_disable(); }
  ~LeaksOfTheDisplayIgnored() { __lsan_enable(); }
#else
  LeaksOfTheDisplayIgnored() {}
#endif
};

constexpr int kWidth = 640;
constexpr int kHeight = 400;

void Push(SDL_Event e) { SDL_PushEvent(&e); }

void PushWindow(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  Push(e);
}

// The left button at the middle of the window, where the button is.
void PushButton(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = kWidth / 2;
  e.button.y = kHeight / 2;
  Push(e);
}

void PushClick() {
  PushButton(SDL_MOUSEBUTTONDOWN);
  PushButton(SDL_MOUSEBUTTONUP);
}

// Plays a player's time with the window into SDL's queue, as the window system would deliver
// it: a click, then clicks while another window has the focus and the click that brings it
// back, then a press held while the focus goes and comes back, and at last a click well after
// the focus is back. Then it ends the run.
struct Outcome {
  int taps = 0;
  int tapsAfterFirstClick = -1;
  int tapsBeforeLastClick = -1;
};

class FocusScript : public Component {
 public:
  Outcome* outcome = nullptr;

  void Update(float) override {
    switch (step_++) {
      case 2:
        PushClick();
        break;
      case 6:
        outcome->tapsAfterFirstClick = outcome->taps;
        // Clicks while another window has the focus; the first brings it back.
        PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        PushClick();
        PushClick();
        PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
      case 8:
        // The focus comes back first and the click that brought it follows at once.
        PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        PushClick();
        break;
      case 10:
        PushButton(SDL_MOUSEBUTTONDOWN);
        break;
      case 12:
        // In one go: the window sleeps while it is away, and this script with it.
        PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        PushButton(SDL_MOUSEBUTTONUP);
        focusBack_ = SDL_GetTicks();
        break;
      default:
        if (step_ > 12 && lastClickAt_ == 0 &&
            SDL_GetTicks() - focusBack_ > 2 * sdl::SdlInput::kActivationClickMs) {
          outcome->tapsBeforeLastClick = outcome->taps;
          PushClick();
          lastClickAt_ = step_;
        }
        if (lastClickAt_ != 0 && step_ > lastClickAt_ + 3) Application::Quit();
        break;
    }
  }

 private:
  int step_ = 0;
  Uint32 focusBack_ = 0;
  int lastClickAt_ = 0;
};

TEST(SdlHost, ClicksMadeWhileTheWindowWasAwayDoNotReachTheGame) {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "offscreen")
    GTEST_SKIP() << "needs SDL_VIDEODRIVER=offscreen";
  LeaksOfTheDisplayIgnored ignored;
  const auto folder = std::filesystem::path(TAIXIU_TOOLS_DIR) / "host_focus";
  std::filesystem::remove_all(folder);
  sdl::HostOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.fps = 60;
  options.frames = 600;  // a bound in case the script never ends the run
  options.assetRoot = TAIXIU_ASSET_DIR;
  options.dataDir = folder;
  Outcome outcome;
  const int code = sdl::SdlHost(options).Run([&](Engine& engine) {
    // Should the window ever be left asleep, the run still ends.
    SDL_AddTimer(
        20000,
        [](Uint32, void*) -> Uint32 {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
          return 0;
        },
        nullptr);
    engine.ReplaceScene([&](Node* root) {
      Node* button = root->AddChild("Button");
      button->size = {300, 300};
      button->AddComponent<Image>();
      button->AddComponent<Button>()->AddListener([&] { ++outcome.taps; });
      root->AddChild("Script")->AddComponent<FocusScript>()->outcome = &outcome;
    });
    return true;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(outcome.tapsAfterFirstClick, 1) << "a click in the focused window acts";
  EXPECT_EQ(outcome.tapsBeforeLastClick, 1) << "a click made while the window was away acted";
  EXPECT_EQ(outcome.taps, 2) << "a click well after the focus came back acts";
}

}  // namespace

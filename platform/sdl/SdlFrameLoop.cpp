#include "platform/sdl/SdlFrameLoop.h"

#include "platform/QuitSignal.h"

#include <algorithm>
#include <thread>

#include "platform/sdl/SoftwareTarget.h"

namespace platform::sdl {
namespace {

constexpr float kLongestFrame = 0.1f;  // a stall never moves the game by more than this

}  // namespace

SdlFrameLoop::SdlFrameLoop(const HostOptions& options, SdlWindow& window, Engine& engine,
                           SdlRenderer& canvas)
    : options_(options),
      window_(window),
      engine_(engine),
      canvas_(canvas),
      shots_(options.screenshots),
      frameBudget_(window.FrameBudget(options.fps)) {}

int SdlFrameLoop::Run() {
  Begin();
  while (Step()) {
  }
  return End();
}

void SdlFrameLoop::Begin() {
  // SDL starts with text input on; it runs only while a field has focus.
  SDL_StopTextInput();
  last_ = Clock::now();
#ifdef __EMSCRIPTEN__
  SDL_AddEventWatch(&SdlFrameLoop::WatchPage, this);
#endif
}

bool SdlFrameLoop::Step() {
  if (quit_ || engine_.quitRequested() || QuitSignal::Received()) return false;
  if (presence_.asleep()) {
    // Nothing is drawn and the clock stands still until the window is back.
    SDL_Event e;
#ifndef __EMSCRIPTEN__
    if (SDL_WaitEventTimeout(&e, 250)) Handle(e);
#endif
    while (SDL_PollEvent(&e)) Handle(e);
    last_ = Clock::now();
    return true;
  }
  return Frame();
}

int SdlFrameLoop::End() {
#ifdef __EMSCRIPTEN__
  SDL_DelEventWatch(&SdlFrameLoop::WatchPage, this);
#endif
  engine_.NotifyQuit();
  return exitCode_;
}

#ifdef __EMSCRIPTEN__
int SdlFrameLoop::WatchPage(void* loop, SDL_Event* e) {
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_HIDDEN)
    static_cast<SdlFrameLoop*>(loop)->engine_.SetPaused(true);
  return 0;
}
#endif

bool SdlFrameLoop::Frame() {
  const auto frameStart = Clock::now();
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  if (quit_) return false;
  const float dt =
      std::min(kLongestFrame, std::chrono::duration<float>(frameStart - last_).count());
  last_ = frameStart;
  input_.FollowFocus(engine_, window_.PixelsPerPoint());
  engine_.Tick(dt);
  const auto due = shots_.Due(engine_.time());
  // A GL back buffer holds nothing after a present: a screenshot needs the frame drawn anew.
  if (!due.empty()) canvas_.RedrawNextFrame();
  engine_.Draw();
  // The picture is read back before it is shown, while it is still the one just drawn.
  for (const auto& file : due)
    if (!SaveScreenshot(window_.renderer(), file)) exitCode_ = 1;
  if (canvas_.frameChanged()) SDL_RenderPresent(window_.renderer());
  ++drawn_;
  if (options_.frames > 0 && drawn_ >= options_.frames) return false;
  if (shots_.any() && shots_.finished()) return false;
    // A page's frames come from the browser at the display's rate; waiting here would block it.
#ifndef __EMSCRIPTEN__
  std::this_thread::sleep_until(frameStart + frameBudget_);
#endif
  return true;
}

void SdlFrameLoop::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      presence_.background = true;
      engine_.SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      presence_.background = false;
      engine_.SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      // The input follows the focus too: clicks made while the window was away do not act.
      HandleWindow(e.window);
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_.ToggleFullscreen();
      break;
    default:
      break;
  }
  input_.Handle(e, engine_, window_.PixelsPerPoint());
}

void SdlFrameLoop::HandleWindow(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      engine_.SetViewport(window_.OutputSize());
      canvas_.RedrawNextFrame();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      canvas_.RedrawNextFrame();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      presence_.minimised = true;
      engine_.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      presence_.minimised = false;
      engine_.SetPaused(false);
      canvas_.RedrawNextFrame();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      presence_.unfocused = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      presence_.unfocused = false;
      break;
    default:
      break;
  }
}

}  // namespace platform::sdl

#include "platform/sdl/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "platform/Engine.h"
#include "platform/FilePrefsStore.h"
#include "platform/Log.h"
#include "platform/sdl/ScreenshotSchedule.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

namespace platform::sdl {
namespace {
using Clock = std::chrono::steady_clock;

constexpr float kLongestFrame = 0.1f;  // a stall never moves the game by more than this
constexpr int kIconPixels = 256;

void SetIcon(SDL_Window* window, const std::filesystem::path& assetRoot) {
  const std::filesystem::path file = assetRoot / "sprites" / "GUI" / "app_icon.svg";
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  SurfacePtr icon(in ? IMG_LoadSizedSVG_RW(in, kIconPixels, kIconPixels) : nullptr);
  if (in) SDL_RWclose(in);
  if (!icon) {
    Log::Error("Window icon " + file.string() + " cannot be read: " + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon.get());
}

Vec2 OutputSize(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return {static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
}

// Renderer pixels per window coordinate: 2 on a dense screen that SDL scales for us.
float PixelsPerPoint(SDL_Window* window, SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return w > 0 ? OutputSize(renderer).x / static_cast<float>(w) : 1.f;
}

// Whether the environment names an X11 or Wayland display (always true off the Linux desktop).
bool DesktopDisplayNamed() {
#if defined(__linux__) && !defined(__ANDROID__)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
#else
  return true;
#endif
}

// Whether the renderer draws with a GL driver that rasterises on the processor (llvmpipe,
// softpipe, swrast): it spreads the work over many threads and costs several times what SDL's
// own software renderer does for the same picture.
bool GlOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) ||
      std::string_view(info.name).rfind("opengl", 0) != 0)
    return false;
  // The renderer's context is current after it was made.
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"})
    if (lower.find(software) != std::string::npos) return true;
  return false;
}

// The window's state as far as drawing is concerned.
struct Presence {
  bool minimised = false;
  bool unfocused = false;
  bool background = false;
  bool asleep() const { return minimised || unfocused || background; }
};
}  // namespace

int SdlHost::Run(const GameStart& start) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");        // the mouse is the mouse
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key reaches the game
  const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!driverChosen && !DesktopDisplayNamed()) {
    // Only the console's own display is left to try; the others would print their complaints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  }
  SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  // SDL falls back to drawing into nothing when no display answers; a window nobody sees is
  // only wanted when asked for by name (SDL_VIDEODRIVER=offscreen in tests).
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  const bool invisible =
      driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || (invisible && !driverChosen)) {
    std::fprintf(stderr, "No display found: run with --headless, or under xvfb-run\n");
    return 1;
  }
  if (!libraries.ok()) {
    std::fprintf(stderr, "Cannot start the drawing libraries: %s\n", libraries.error().c_str());
    return 1;
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowPtr window(SDL_CreateWindow("Tài Xỉu", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options_.width, options_.height, flags));
  if (!window) {
    std::fprintf(stderr, "The window cannot open: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 320, 240);
  SetIcon(window.get(), options_.assetRoot);

  const bool vsync = options_.fps <= 0;
  RendererPtr renderer(SDL_CreateRenderer(
      window.get(), -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
  if (renderer && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
      GlOnTheProcessor(renderer.get())) {
    Log::Debug("No graphics card: drawing with SDL's software renderer");
    renderer.reset();
    // The window's pixels go straight to the display, not through GL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    std::fprintf(stderr, "Nothing can draw in the window: %s\n", SDL_GetError());
    return 1;
  }

  // With vsync the display paces the frames; the cap only stops a display that does not wait
  // (a virtual one) from spinning the processor.
  SDL_DisplayMode mode;
  const int refresh =
      SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window.get())), &mode) == 0 &&
              mode.refresh_rate > 0
          ? mode.refresh_rate
          : 60;
  const auto frameBudget = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(vsync ? 1.0 / (refresh * 1.1) : 1.0 / options_.fps));

  EngineConfig config;
  config.assetRoot = options_.assetRoot;
  config.prefs = std::make_unique<FilePrefsStore>(options_.dataDir);
  auto drawing =
      std::make_unique<SdlRenderer>(renderer.get(), options_.assetRoot, options_.rasterFolder);
  SdlRenderer* canvas = drawing.get();
  // A frame that shows nothing new is neither drawn nor presented: a still screen costs nothing.
  canvas->SetRedrawOnlyChanges(true);
  // The window runs on the real clock: no frame waits for a picture that settling needs.
  canvas->sprites().SetRasteriseOnThread(true);
  // The software renderer draws into the window's own surface, which keeps the last picture: a
  // changed frame is drawn again only around what changed.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    canvas->SetRedrawOnlyDamage(true);
  config.renderer = std::move(drawing);
  config.audio = SdlAudio::Open();
  config.seed = options_.seed;
  config.viewportPixels = OutputSize(renderer.get());
  Engine engine(std::move(config));
  // On the real clock a screen's pictures may be made ahead of its load, while another shows.
  engine.scenes().SetPrefetchAllowed(true);
  if (!start(engine)) return 2;

  // SDL starts with text input on; it runs only while a field has focus.
  SDL_StopTextInput();
  SdlInput input;
  ScreenshotSchedule shots(options_.screenshots);
  Presence presence;
  bool quit = false;
  int exitCode = 0;
  long drawn = 0;
  auto last = Clock::now();

  auto handle = [&](const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        quit = true;
        return;
      case SDL_APP_WILLENTERBACKGROUND:
        presence.background = true;
        engine.SetPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        presence.background = false;
        engine.SetPaused(false);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            engine.SetViewport(OutputSize(renderer.get()));
            canvas->RedrawNextFrame();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            canvas->RedrawNextFrame();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            presence.minimised = true;
            engine.SetPaused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            presence.minimised = false;
            engine.SetPaused(false);
            canvas->RedrawNextFrame();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            presence.unfocused = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            presence.unfocused = false;
            break;
          default:
            break;
        }
        // The input follows the focus too: clicks made while the window was away do not act.
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
          const bool full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
          SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        break;
      default:
        break;
    }
    input.Handle(e, engine, PixelsPerPoint(window.get(), renderer.get()));
  };

  while (!quit && !engine.quitRequested()) {
    SDL_Event e;
    if (presence.asleep()) {
      // Nothing is drawn and the clock stands still until the window is back.
      if (SDL_WaitEventTimeout(&e, 250)) handle(e);
      while (SDL_PollEvent(&e)) handle(e);
      last = Clock::now();
      continue;
    }
    const auto frameStart = Clock::now();
    while (SDL_PollEvent(&e)) handle(e);
    if (quit) break;
    const float dt =
        std::min(kLongestFrame, std::chrono::duration<float>(frameStart - last).count());
    last = frameStart;
    input.FollowFocus(engine, PixelsPerPoint(window.get(), renderer.get()));
    engine.Tick(dt);
    const auto due = shots.Due(engine.time());
    // A GL back buffer holds nothing after a present: a screenshot needs the frame drawn anew.
    if (!due.empty()) canvas->RedrawNextFrame();
    engine.Draw();
    // The picture is read back before it is shown, while it is still the one just drawn.
    for (const auto& file : due)
      if (!SaveScreenshot(renderer.get(), file)) exitCode = 1;
    if (canvas->frameChanged()) SDL_RenderPresent(renderer.get());
    ++drawn;
    if (options_.frames > 0 && drawn >= options_.frames) break;
    if (shots.any() && shots.finished()) break;
    std::this_thread::sleep_until(frameStart + frameBudget);
  }
  engine.NotifyQuit();
  return exitCode;
}

}  // namespace platform::sdl

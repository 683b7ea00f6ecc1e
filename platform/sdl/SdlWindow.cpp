#include "platform/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace platform::sdl {
namespace {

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

// Sets SDL's hints before it starts; true when the environment named the video driver.
bool ChooseVideoDriver() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");        // the mouse is the mouse
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key reaches the game
  const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!driverChosen && !DesktopDisplayNamed()) {
    // Only the console's own display is left to try; the others would print their complaints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  }
  return driverChosen;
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

// Whether the machine has a graphics device for GL to draw with. Without one, the only GL driver
// rasterises on the processor: asking it its name would load it (tens of MiB kept for the whole
// run) only to draw with SDL's software renderer after all.
bool NoGraphicsDevice() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
  std::error_code error;
  for (const char* device : {"/dev/nvidia0", "/dev/dri"})
    if (std::filesystem::exists(device, error)) return false;
  return true;
#else
  return false;
#endif
}

}  // namespace

bool DesktopDisplayNamed() {
#if defined(__linux__) && !defined(__ANDROID__)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
#else
  return true;
#endif
}

SdlWindow::SdlWindow(const HostOptions& options) {
  const bool driverChosen = ChooseVideoDriver();
  libraries_.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  // SDL falls back to drawing into nothing when no display answers; a window nobody sees is
  // only wanted when asked for by name (SDL_VIDEODRIVER=offscreen in tests).
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  const bool invisible =
      driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || (invisible && !driverChosen)) {
    std::fprintf(stderr, "No display found: run with --headless, or under xvfb-run\n");
    return;
  }
  if (!libraries_->ok()) {
    std::fprintf(stderr, "Cannot start the drawing libraries: %s\n", libraries_->error().c_str());
    return;
  }
  if (OpenWindow(options)) OpenRenderer(options.fps <= 0);
}

bool SdlWindow::OpenWindow(const HostOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow("Tài Xỉu", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height, flags));
  if (!window_) {
    std::fprintf(stderr, "The window cannot open: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_.get(), 320, 240);
  SetIcon(window_.get(), options.assetRoot);
  return true;
}

bool SdlWindow::OpenRenderer(bool vsync) {
  const bool driverNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!driverNamed && NoGraphicsDevice()) {
    Log::Debug("No graphics device: drawing with SDL's software renderer");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    renderer_.reset(SDL_CreateRenderer(
        window_.get(), -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
  }
  if (renderer_ && !driverNamed && GlOnTheProcessor(renderer_.get())) {
    Log::Debug("No graphics card: drawing with SDL's software renderer");
    renderer_.reset();
    // The window's pixels go straight to the display, not through GL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    std::fprintf(stderr, "Nothing can draw in the window: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

Vec2 SdlWindow::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return {static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
}

float SdlWindow::PixelsPerPoint() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  return w > 0 ? OutputSize().x / static_cast<float>(w) : 1.f;
}

bool SdlWindow::software() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::chrono::steady_clock::duration SdlWindow::FrameBudget(int fps) const {
  // With vsync the display paces the frames; the cap only stops a display that does not wait
  // (a virtual one) from spinning the processor.
  const bool vsync = fps <= 0;
  SDL_DisplayMode mode;
  const int refresh = SDL_GetCurrentDisplayMode(
                          std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &mode) == 0 &&
                              mode.refresh_rate > 0
                          ? mode.refresh_rate
                          : 60;
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(vsync ? 1.0 / (refresh * 1.1) : 1.0 / fps));
}

void SdlWindow::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform::sdl

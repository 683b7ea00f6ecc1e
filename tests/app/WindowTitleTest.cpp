#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Environment.h"
#include "platform/sdl/HostOptions.h"
#include "platform/sdl/SdlWindow.h"

// Last: X11's macros (None, Bool) would break gtest's headers.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The window's WM_NAME as the X server holds it, decoded to UTF-8.
std::string X11WindowName(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "(no X11)";
  XTextProperty property{};
  if (!XGetWMName(info.info.x11.display, info.info.x11.window, &property)) return "(no WM_NAME)";
  char** list = nullptr;
  int count = 0;
  std::string name = "(undecodable)";
  if (Xutf8TextPropertyToTextList(info.info.x11.display, &property, &list, &count) >= 0 &&
      count > 0) {
    name = list[0];
    XFreeStringList(list);
  }
  XFree(property.value);
  return name;
}

}  // namespace

// The title bar and the taskbar read the window's name from X11: with the locale's character
// type taken as the game takes it at start, "Tài Xỉu" reaches them whole, not as Latin-1 bytes.
// Runs under Xvfb (the WindowTitleUnderX11 test); elsewhere there is no X server to ask.
TEST(WindowTitle, ReadsRightOnX11) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const char* display = std::getenv("DISPLAY");
  if (!driver || std::string_view(driver) != "x11" || !display || !*display)
    GTEST_SKIP() << "needs an X server and SDL_VIDEODRIVER=x11";
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  app::Environment::UseSystemCharacterType();
  {
    platform::sdl::HostOptions options;
    options.width = 320;
    options.height = 240;
    options.assetRoot = TAIXIU_ASSET_DIR;
    const platform::sdl::SdlWindow window(options);
    ASSERT_NE(window.window(), nullptr);
    EXPECT_EQ(X11WindowName(window.window()), "Tài Xỉu");
  }
  std::setlocale(LC_CTYPE, before.c_str());
}

#include "platform/sdl/ErrorWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {
namespace {

// Whether a display the player can see is named: not SDL's invisible ones, and on the Linux
// desktop an X11 or Wayland display.
bool DisplayNamed() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
    const std::string_view name(driver);
    if (name == "offscreen" || name == "dummy") return false;
  }
  return DesktopDisplayNamed();
}

}  // namespace

bool ErrorWindow::Show(const std::string& title, const std::string& text) {
  if (!DisplayNamed()) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace platform::sdl

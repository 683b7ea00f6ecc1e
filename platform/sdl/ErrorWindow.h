#pragma once

#include <string>

namespace platform::sdl {

// A message in a window of its own, for what stops the game before its window opens.
class ErrorWindow {
 public:
  // Shows the message and waits for the player to close it; only where a display is named, so
  // that nothing waits unseen. True when it was shown.
  static bool Show(const std::string& title, const std::string& text);
};

}  // namespace platform::sdl

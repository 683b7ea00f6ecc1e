#pragma once

#include <cstdint>
#include <string>

namespace Core::Model {

// What the command line asked of this run; the program fills it before the first screen.
struct LaunchOptions {
  static inline std::string lang;          // "vi" or "en" overrides the device language
  static inline std::string startScene;    // a screen to start at instead of the start-up screen
  static inline int tier = 1;              // 1..5: the table tier for a table started directly
  static inline bool autoplay = false;     // a bot plays the human seat
  static inline bool headless = false;
};

}  // namespace Core::Model

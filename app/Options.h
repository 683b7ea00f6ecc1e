#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A screenshot asked for on the command line: write FILE when the game's clock reaches AT.
struct ScreenshotOption {
  std::string file;
  double at = -1;  // seconds; negative until its --at is read
};

// Everything the command line can ask of one run of the game.
struct AppOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<uint64_t> seed;  // unset: a new seed each run
  std::string dataDir;           // empty: the per-user data folder
  std::string lang;              // "vi", "en", or empty for the device language
  std::string scene;             // empty: the start-up screen
  int tier = 1;
  std::string ads = "all";  // how the desktop's ad sources behave (DesktopAdsConfig::Named)
  std::vector<ScreenshotOption> screenshots;
  bool autoplay = false;
  long sim = 0;  // games to simulate; 0: play
  int fps = 0;   // 0: the display's rate
  long frames = 0;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

// The options, or why the command line cannot be used (a message for the player).
struct ParseResult {
  AppOptions options;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads the command line's arguments (without the program's name). Each option is given as
// "--name value" or "--name=value".
ParseResult ParseOptions(const std::vector<std::string>& args);

// The text of --help.
std::string UsageText();

// The screens --scene starts at, in alphabetical order, as the program registers them.
const std::vector<std::string>& ScreenNames();

// The names joined with ", ", for messages.
std::string JoinNames(const std::vector<std::string>& names);

// The game's version, as the build found it: the git description of a clone, else the project's
// version (see cmake/BuildVersion.cmake).
const char* BuildVersion();

}  // namespace app

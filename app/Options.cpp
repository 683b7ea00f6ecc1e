/*
 * Turns the argument list into AppOptions in one pass and builds the help text. ParseOptions
 * splits each argument into a name and a value, lets the two name lists decide whether a value
 * belongs to it, then checks and stores it. The readers return an empty string for success and a
 * message otherwise, and the first message ends the parse. A repeated option overwrites the
 * earlier one, except screenshots, which collect in order and pair with the --at that follows.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/ads/DesktopAdsConfig.h"

namespace app {
namespace {

// Succeeds only when the number uses up the whole text: "12x" stops at the x and is refused. By
// then out may already hold 12, so callers pass a local and copy it after the check. For an
// unsigned type "-1" is refused, not wrapped round.
template <class T>
bool ReadWhole(std::string_view text, T& out) {
  if (text.empty() || text.front() == '+') return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A whole number in [low, high], or an error naming the option.
template <class T>
std::string ReadNumber(std::string_view name, std::string_view text, T low, T high, T& out) {
  // Both bounds are allowed, and out keeps its old value when the text is refused.
  T value{};
  if (!ReadWhole(text, value) || value < low || value > high)
    return std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not '" + std::string(text) + "'";
  out = value;
  return {};
}

// Sets width and height together or not at all. "1280x720" splits at the first x into "1280" and
// "720"; in "1280x720x2" the second part is "720x2", which is no whole number, so the text is
// refused.
std::string ReadWindow(std::string_view text, int& width, int& height) {
  const std::string error =
      "--window must be WIDTHxHEIGHT in pixels, each 64 to 16384 (e.g. 1280x720), not '" +
      std::string(text) + "'";
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return error;
  int w = 0, h = 0;
  if (!ReadWhole(text.substr(0, x), w) || !ReadWhole(text.substr(x + 1), h)) return error;
  if (w < 64 || h < 64 || w > 16384 || h > 16384) return error;
  width = w;
  height = h;
  return {};
}

// A name listed here or in IsFlag also needs its branch in ParseOptions: without one it would be
// accepted and then do nothing.
bool TakesValue(std::string_view name) {
  for (std::string_view n : {"--seed", "--data-dir", "--lang", "--scene", "--tier", "--screenshot",
                             "--at", "--sim", "--fps", "--frames", "--window", "--ads"})
    if (name == n) return true;
  return false;
}

bool IsFlag(std::string_view name) {
  for (std::string_view n : {"--help", "--version", "--headless", "--autoplay", "--fullscreen"})
    if (name == n) return true;
  return false;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  AppOptions& o = result.options;
  // The result is returned with the options read so far still in it, so a caller must look at the
  // error before using them.
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // The short form is replaced before the check for "--", which would refuse it.
    if (arg == "-h") arg = "--help";
    if (!arg.starts_with("--")) return fail("unexpected argument '" + std::string(arg) + "'");
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Only the first "=" divides, so "--data-dir=/a=b" gives the value "/a=b". "--seed=" gives an
    // empty value, which counts as given and is left to the option's own check.
    if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const std::string nameText(name);
    if (IsFlag(name)) {
      if (value) return fail(nameText + " takes no value");
    } else if (TakesValue(name)) {
      if (!value) {
        // An argument starting with "--" is taken as the next option, not as a value; such a value
        // has to be written with "=". One dash passes: "--seed -1" reaches the number check and
        // fails there.
        if (i + 1 >= args.size() || std::string_view(args[i + 1]).starts_with("--"))
          return fail(nameText + " needs a value");
        // Moving i on keeps the loop from reading the value as an option of its own.
        value = args[++i];
      }
    } else {
      return fail("unknown option '" + nameText + "'");
    }

    std::string error;
    if (name == "--help") {
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else if (name == "--headless") {
      o.headless = true;
    } else if (name == "--autoplay") {
      o.autoplay = true;
    } else if (name == "--fullscreen") {
      o.fullscreen = true;
    } else if (name == "--seed") {
      uint64_t seed = 0;
      error = ReadNumber<uint64_t>(name, *value, 0, std::numeric_limits<uint64_t>::max(), seed);
      o.seed = seed;
    } else if (name == "--data-dir") {
      if (value->empty()) return fail("--data-dir needs a folder");
      o.dataDir = std::string(*value);
    } else if (name == "--lang") {
      if (*value != "vi" && *value != "en")
        return fail("--lang must be vi or en, not '" + std::string(*value) + "'");
      o.lang = std::string(*value);
    } else if (name == "--scene") {
      if (value->empty()) return fail("--scene needs a screen name");
      o.scene = std::string(*value);
    } else if (name == "--ads") {
      if (!platform::ads::DesktopAdsConfig::Named(*value))
        return fail("--ads must be all, none, rewarded or failing, not '" + std::string(*value) +
                    "'");
      o.ads = std::string(*value);
    } else if (name == "--tier") {
      error = ReadNumber(name, *value, 1, 5, o.tier);
    } else if (name == "--screenshot") {
      if (value->empty()) return fail("--screenshot needs a file name");
      // A new screenshot may not start while the one before still waits for its time, since --at
      // reaches only the last entry.
      if (!o.screenshots.empty() && o.screenshots.back().at < 0)
        return fail("--screenshot " + o.screenshots.back().file + " has no --at SECONDS");
      // The time of -1 marks the entry as waiting; --at accepts nothing below 0, so a real time
      // can't be mistaken for it.
      o.screenshots.push_back({std::string(*value), -1});
    } else if (name == "--at") {
      if (o.screenshots.empty() || o.screenshots.back().at >= 0)
        return fail("--at " + std::string(*value) + " follows no --screenshot FILE");
      double at = 0;
      // The number reader accepts "nan" and "inf". A NaN is neither below 0 nor above the upper
      // bound, so it needs the test for a finite number.
      if (!ReadWhole(*value, at) || !std::isfinite(at) || at < 0 || at > 1e6)
        return fail("--at must be a number of seconds from 0, not '" + std::string(*value) + "'");
      o.screenshots.back().at = at;
    } else if (name == "--sim") {
      // The bounds are long to match the field, because the template takes one type for all three.
      error = ReadNumber(name, *value, 1L, 1000000000L, o.sim);
    } else if (name == "--fps") {
      error = ReadNumber(name, *value, 1, 1000, o.fps);
    } else if (name == "--frames") {
      error = ReadNumber(name, *value, 1L, 1000000000L, o.frames);
    } else if (name == "--window") {
      error = ReadWindow(*value, o.width, o.height);
    }
    // Number and window errors end the parse here; the other branches return their own at once.
    if (!error.empty()) return fail(error);
  }
  // The check inside the loop runs only when another screenshot follows, so the last one is
  // checked here.
  if (!o.screenshots.empty() && o.screenshots.back().at < 0)
    return fail("--screenshot " + o.screenshots.back().file + " has no --at SECONDS");
  return result;
}

const std::vector<std::string>& ScreenNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = {"DemoScene",    "DiskShakeScene",  "LobbyScene",
                                                 "PopupGallery", "SourthCardScene", "SplashScene"};
  return names;
}

// The separator goes before each name but the first: "a" and "b" give "a, b", and an empty list
// gives an empty text.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string UsageText() {
  // In a raw string the line breaks and spaces print exactly as typed here.
  std::string text = R"(Usage: taixiu [options]
Tài Xỉu, the dice game of the casino, offline.

  --headless             no window: draw in memory, at a fixed 1/60 s a frame, as fast as possible
  --seed N               start the random numbers at N (the same seed plays the same game)
  --data-dir DIR         keep the saved game in DIR (default: the per-user data folder)
  --lang vi|en           show the game in Vietnamese or English (default: the system's language)
  --scene NAME           start at the screen NAME (see the list below)
  --tier 1..5            the table tier for a table opened with --scene
  --screenshot FILE --at SECONDS
                         write a PNG of the screen at SECONDS of game time (repeatable); the game
                         ends after the last one
  --ads all|none|rewarded|failing
                         the house adverts that stand in for video ads: every source has one
                         (default), none has, only the rewarded ad has, or every one fails to show
  --autoplay             a bot plays the player's seat
  --sim N                play N games at full speed without drawing and print a summary
  --fps N                draw at most N frames a second (default: the display's rate)
  --frames N             end after N drawn frames
  --window WxH           window size in pixels (default 1280x720)
  --fullscreen           start in full screen (F11 switches)
  --version              show the game's version
  --help                 show this text

Screens for --scene: )";
  text += JoinNames(ScreenNames());
  text += R"(.
DiskShakeScene is the dice table (with --tier), SourthCardScene the Tiến Lên card table;
DemoScene and PopupGallery are developer screens.

The game pauses while its window is in the background. Environment: TAIXIU_ASSETS=DIR points
the game at its assets; XDG_DATA_HOME, XDG_STATE_HOME and XDG_CACHE_HOME (absolute paths only)
move the save, the log and the cache. See the manual page taixiu(6).
)";
  return text;
}

}  // namespace app

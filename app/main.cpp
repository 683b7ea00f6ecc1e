#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BrivaneCore/Config/GameConfig.h"
#include "GameCore/Model/Lang.h"
#include "GameCore/Model/LaunchOptions.h"
#include "Scenes/SceneRegistry.h"
#include "app/Environment.h"
#include "app/Options.h"
#include "app/SimulationEntry.h"
#include "platform/DataFolderLock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/QuitSignal.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/ads/DesktopAds.h"
#include "platform/sdl/DataFolder.h"
#include "platform/sdl/ErrorWindow.h"
#include "platform/sdl/HeadlessRunner.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SystemLocale.h"
#include "tools/showcase/ShowcaseRegistry.h"

namespace {

// The screen a run starts at: the one asked for, else the start-up screen. The developer screens
// can be asked for by name too.
bool StartFirstScreen(platform::Engine& engine, const app::AppOptions& options) {
  using Core::Model::LaunchOptions;
  LaunchOptions::lang() = options.lang;
  LaunchOptions::startScene() = options.scene;
  LaunchOptions::tier() = options.tier;
  LaunchOptions::autoplay() = options.autoplay;
  LaunchOptions::headless() = options.headless;
  LaunchOptions::firstTableGuide() = !options.autoplay;
  LaunchOptions::secretsFromSystem() = !options.seed.has_value();
  if (auto ads = platform::ads::DesktopAdsConfig::Named(options.ads))
    platform::ads::DesktopAds::Current().config() = *ads;
  Scenes::RegisterAll(engine.scenes());
  Showcase::RegisterAll(engine.scenes());
  std::string first = options.scene;
  if (first.empty()) first = Brivane::Config::GameConfig::SplashScene;
  if (!engine.scenes().Has(first)) {
    std::fprintf(stderr, "taixiu: there is no screen named '%s'; the screens are: %s\n",
                 first.c_str(), app::JoinNames(engine.scenes().Names()).c_str());
    return false;
  }
  // Headless runs build the screen at once so that their frames are the same on every run.
  if (options.headless)
    engine.scenes().SwitchNow(first);
  else
    engine.scenes().LoadSceneAsync(first);
  return true;
}

// Exit codes of a copy that finds the data folder taken by another, and of one that can take no
// lock on it.
constexpr int kFolderTaken = 3;
constexpr int kFolderUnlockable = 4;
// Exit code of a program that finds no assets to show.
constexpr int kNoAssets = 5;

// True when `root` holds the game's assets; else tells the player where they were looked for and
// how to point the game at them, rather than opening a window of empty boxes.
bool FindAssets(const std::filesystem::path& root, const char* argv0, bool headless) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(root / "text" / "cod_strings.json", ec)) return true;
  std::string places;
  for (const auto& place : platform::Resources::RootCandidates(argv0))
    places += (places.empty() ? "" : ", ") + place.string();
  const std::string text =
      "The game's art, sounds and texts are not found: looked in " + places +
      ". Install the game again, or set TAIXIU_ASSETS to the folder that holds its text/, "
      "sprites/ and sounds/ folders.";
  std::fprintf(stderr, "taixiu: %s\n", text.c_str());
  if (!headless) platform::sdl::ErrorWindow::Show("Tài Xỉu", text);
  return false;
}

// Takes the data folder for this run; 0, or after telling the player the exit code, when another
// copy of the game has it or no lock can be taken there: two copies would save over each other's
// gold.
int TakeDataFolder(const platform::DataFolderLock& lock, const std::filesystem::path& folder,
                   bool headless) {
  using State = platform::DataFolderLock::State;
  if (lock.state() == State::kHeld) return 0;
  std::string text;
  if (lock.state() == State::kHeldElsewhere) {
    text = "Tài Xỉu is already running on " + folder.string();
    if (lock.holder() > 0) text += " (process " + std::to_string(lock.holder()) + ")";
    text += ". Close that copy first, or start this one with another --data-dir.";
  } else {
    text = "Tài Xỉu cannot keep other copies off its data folder " + folder.string() + ": " +
           lock.problem() + ". Start it with another --data-dir.";
  }
  std::fprintf(stderr, "taixiu: %s\n", text.c_str());
  if (!headless) platform::sdl::ErrorWindow::Show("Tài Xỉu", text);
  return lock.state() == State::kHeldElsewhere ? kFolderTaken : kFolderUnlockable;
}

// Why a screenshot cannot be written where it is asked for, before anything runs: its folder is
// missing or is not a folder. Empty when every one can.
std::string ScreenshotProblem(const app::AppOptions& options) {
  for (const auto& shot : options.screenshots) {
    const std::filesystem::path folder = std::filesystem::path(shot.file).parent_path();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
      return "--screenshot " + shot.file + ": there is no folder " + folder.string();
  }
  return {};
}

// Keeps the log in the per-user state folder too, where a player finds it to send it; the game
// runs on without it.
void StartLogFile() {
  const std::filesystem::path folder = platform::Log::DefaultFolder();
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / "taixiu.log";
  if (!platform::Log::SetFile(file)) {
    platform::Log::Error("The log cannot be kept in " + file.string());
    return;
  }
  platform::Log::Debug(std::string("Tài Xỉu ") + app::BuildVersion());
}

}  // namespace

static int RunGame(int argc, char** argv) {
  app::Environment::UseSystemCharacterType();
  app::Environment::IgnoreRelativeXdgFolders();
  const app::ParseResult parsed =
      app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::fprintf(stderr, "taixiu: %s\nRun 'taixiu --help' to see the options.\n",
                 parsed.error.c_str());
    return 2;
  }
  const app::AppOptions& options = parsed.options;
  if (options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("taixiu %s\n", app::BuildVersion());
    return 0;
  }
  if (const std::string problem = ScreenshotProblem(options); !problem.empty()) {
    std::fprintf(stderr, "taixiu: %s\n", problem.c_str());
    return 2;
  }
  StartLogFile();
  const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  if (options.sim > 0) return RunTableSimulation(options.sim, seed);

  Core::Model::Lang::systemLocale = platform::sdl::PreferredLocale;

  platform::sdl::HostOptions host;
  host.width = options.width;
  host.height = options.height;
  host.fullscreen = options.fullscreen;
  host.fps = options.fps;
  host.frames = options.frames;
  for (const auto& shot : options.screenshots) host.screenshots.push_back({shot.file, shot.at});
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  host.assetRoot = platform::Resources::DefaultRoot(argv0);
  if (!FindAssets(host.assetRoot, argv0, options.headless)) return kNoAssets;
  host.dataDir = options.dataDir.empty() ? platform::sdl::DefaultDataFolder()
                                         : std::filesystem::path(options.dataDir);
  host.rasterFolder = platform::sdl::DefaultRasterFolder();
  host.seed = seed;

  const platform::DataFolderLock lock(host.dataDir);
  if (const int refused = TakeDataFolder(lock, host.dataDir, options.headless)) return refused;
  platform::QuitSignal::Install();

  auto start = [&options](platform::Engine& engine) { return StartFirstScreen(engine, options); };
  if (options.headless) return platform::sdl::HeadlessRunner(host).Run(start);
  return platform::sdl::SdlHost(host).Run(start);
}

#ifdef TAIXIU_SHARED_MAIN
// SDL's Android activity loads libmain.so and calls SDL_main, by that name.
extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char** argv) {
  return RunGame(argc, argv);
}
#else
int main(int argc, char** argv) { return RunGame(argc, argv); }
#endif

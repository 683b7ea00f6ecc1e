// Times the program's start and its cost at rest, in a window (SdlHost) or headless:
//   start_probe [--window] [--scene NAME] [--frames N] [--first] [--lobby] [--idle SECONDS]
//   [--between-games]
// It prints the time from its start to the first frame that shows a screen, to the lobby's first
// frame, and, with --idle, the processor time per second of wall time (every thread) over SECONDS
// once the screen has stood for two seconds; with --between-games that is measured at the table
// from the end of a game until the next one starts. Then the peak memory. A frame counts as drawn
// when the next one starts, so a window's figure includes its present.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameStart.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/sdl/DataFolder.h"
#include "platform/sdl/HeadlessRunner.h"
#include "platform/sdl/SdlHost.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();

double Ms() { return std::chrono::duration<double, std::milli>(Clock::now() - kStart).count(); }

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class Probe : public platform::Component {
 public:
  double idleSeconds = 0;
  bool betweenGames = false;
  bool quitAfterFirst = false;
  bool quitAfterLobby = false;

  void Update(float) override {
    using Brivane::Config::GameStatic;
    ++updates_;
    if (screenDrawn_ && !screenReported_) {
      screenReported_ = true;
      std::printf("first_frame_ms %.1f\n", Ms());
      if (quitAfterFirst) platform::Application::Quit();
    }
    screenDrawn_ = !platform::SceneManager::ActiveScene().empty();
    if (lobbyDrawn_ && !lobbyReported_) {
      lobbyReported_ = true;
      std::printf("lobby_frame_ms %.1f\n", Ms());
      if (quitAfterLobby) platform::Application::Quit();
    }
    if (platform::SceneManager::ActiveScene() == "LobbyScene") lobbyDrawn_ = true;
    if (idleSeconds <= 0) return;
    const double now = Ms() / 1000;
    if (betweenGames) {
      const bool playing = GameStatic::isStartGame();
      if (!measuring_ && sawGame_ && !playing) Begin(now);
      sawGame_ = sawGame_ || playing;
      if (measuring_ && (playing || now - from_ >= idleSeconds)) End(now);
      return;
    }
    if (!measuring_ && updates_ > 1 && now >= 2 + firstSeen()) Begin(now);
    if (measuring_ && now - from_ >= idleSeconds) End(now);
  }

 private:
  double firstSeen() {
    if (shownAt_ < 0) shownAt_ = Ms() / 1000;
    return shownAt_;
  }
  void Begin(double now) {
    measuring_ = true;
    from_ = now;
    cpu_ = CpuSeconds();
  }
  void End(double now) {
    std::printf("cpu_percent %.1f over %.1f s\n", 100 * (CpuSeconds() - cpu_) / (now - from_),
                now - from_);
    platform::Application::Quit();
    idleSeconds = 0;
  }

  int updates_ = 0;
  bool screenDrawn_ = false, screenReported_ = false;
  bool lobbyDrawn_ = false, lobbyReported_ = false, measuring_ = false, sawGame_ = false;
  double from_ = 0, cpu_ = 0, shownAt_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  bool window = false, between = false, first = false, lobby = false;
  std::string scene;
  double idle = 0;
  platform::sdl::HostOptions host;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if (arg == "--window") window = true;
    if (arg == "--between-games") between = true;
    if (arg == "--first") first = true;
    if (arg == "--lobby") lobby = true;
    if (arg == "--scene" && more) scene = argv[++i];
    if (arg == "--frames" && more) host.frames = std::atol(argv[++i]);
    if (arg == "--idle" && more) idle = std::atof(argv[++i]);
  }
  host.assetRoot = TAIXIU_ASSET_DIR;
  host.dataDir = "/tmp/taixiu-start-probe";
  host.rasterFolder = platform::sdl::DefaultRasterFolder();
  auto start = [&](platform::Engine& engine) {
    if (!StartGame(engine, scene, !window)) return false;
    platform::Node* node = engine.sceneRoot()->AddChild("StartProbe");
    engine.DontDestroyOnLoad(node);
    auto* probe = node->AddComponent<Probe>();
    probe->idleSeconds = idle;
    probe->betweenGames = between;
    probe->quitAfterFirst = first;
    probe->quitAfterLobby = lobby;
    return true;
  };
  const int code = window ? platform::sdl::SdlHost(host).Run(start)
                          : platform::sdl::HeadlessRunner(host).Run(start);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_mib %.1f\n", usage.ru_maxrss / 1024.0);
  return code;
}

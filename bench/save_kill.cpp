// Whether a player's profile survives the game being killed at any moment: the game plays on its
// own (the bot in the player's seat, the dice table and the card table in turn) on one data
// folder, as a player's launches would, and is killed with SIGKILL at a random moment of each
// launch. After every kill the folder is read as the next launch reads it, on a copy so that the
// reading changes nothing.
//
//   save_kill GAME KILLS [SEED] [MAX_MILLISECONDS]
//
// A launch at the card table is killed within MAX_MILLISECONDS (default 4000), one at the dice
// table within five times that.
//
// A profile counts as lost when, once one was saved, a later read has another name, no readable
// gold; a read that logs a complaint (a damaged or unchecked file, a value set aside) is counted
// and shown apart.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Protocol/LoginResult.h"
#include "TaiXiu/Stats/DiceRecord.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/FilePrefsStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Renderer.h"
#include "platform/headless/NullBackends.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Brivane::Protocol::LoginResult;

fs::path MakeFolder(const char* name) {
  std::string pattern = (fs::temp_directory_path() / name).string();
  return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

struct Read {
  bool stored = false;
  bool goldRead = false;
  int64_t gold = 0;
  std::string name;
  int64_t diceGames = 0;
  std::vector<std::string> complaints;
  bool setAside = false;
};

// The folder as the next launch reads it: the profile and the dice history, with every line the
// reading logs.
Read ReadFolder(const fs::path& folder) {
  const fs::path copy = MakeFolder("taixiu-kill-read-XXXXXX");
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != "taixiu.lock")
      fs::copy(entry.path(), copy / entry.path().filename(), ignored);
  Read read;
  const platform::Log::Sink previous =
      platform::Log::SetSink([&](platform::Log::Level level, std::string_view line) {
        if (level == platform::Log::Level::Error) read.complaints.emplace_back(line);
      });
  {
    platform::EngineConfig config;
    config.assetRoot = TAIXIU_ASSET_DIR;
    config.prefs = std::make_unique<platform::FilePrefsStore>(copy);
    platform::UseNullBackends(config);
    platform::Engine engine(std::move(config));
    LoginResult::Load(0);
    read.stored = LoginResult::IsStored();
    read.goldRead = LoginResult::HasStoredGold();
    read.gold = LoginResult::gold();
    read.name = LoginResult::userName();
    read.diceGames = TaiXiu::Game::DiceRecord::AllTime().Games();
    if (platform::Prefs::Current()->LoadedUnchecked()) read.complaints.emplace_back("unchecked");
    if (!platform::Prefs::Current()->LoadRefusal().empty())
      read.complaints.push_back(platform::Prefs::Current()->LoadRefusal());
  }
  platform::Log::SetSink(previous);
  for (const auto& entry : fs::directory_iterator(copy))
    read.setAside |= entry.path().filename().string().find(".bad-") != std::string::npos;
  fs::remove_all(copy, ignored);
  return read;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: save_kill GAME KILLS [SEED] [MAX_MILLISECONDS]\n");
    return 2;
  }
  const std::string game = argv[1];
  const int kills = std::stoi(argv[2]);
  const unsigned seed =
      argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : std::random_device{}();
  const int maxMillis = argc > 4 ? std::stoi(argv[4]) : 4000;
  // Each line as it happens, so that a run stopped early still tells what it saw.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, maxMillis);
  const fs::path folder = MakeFolder("taixiu-kill-XXXXXX");
  std::printf("seed %u, %d kills within %d ms of a card table launch, folder %s\n", seed, kills,
              maxMillis, folder.c_str());

  std::string name;
  int killed = 0, endedOnTheirOwn = 0, beforeAnySave = 0, lost = 0, complained = 0, setAside = 0;
  int64_t lowestGold = -1, highestGold = -1, diceGames = 0;
  std::map<int64_t, int> golds;
  const int devNull = ::open("/dev/null", O_WRONLY);
  for (int k = 0; k < kills; ++k) {
    const char* scene = k % 2 ? "DiskShakeScene" : "SourthCardScene";
    std::vector<std::string> args = {game,
                                     "--headless",
                                     "--autoplay",
                                     "--scene",
                                     scene,
                                     "--seed",
                                     std::to_string(seed + k),
                                     "--data-dir",
                                     folder.string()};
    std::vector<char*> argvChild;
    for (std::string& a : args) argvChild.push_back(a.data());
    argvChild.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDERR_FILENO);
    pid_t pid = -1;
    const int started =
        posix_spawn(&pid, game.c_str(), &actions, nullptr, argvChild.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
      std::fprintf(stderr, "cannot start %s: %s\n", game.c_str(), std::strerror(started));
      return 1;
    }
    // A game at the dice table takes about five times as long as one at the card table.
    const int wait = delay(random) * (k % 2 ? 5 : 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      ++killed;
    else
      ++endedOnTheirOwn;

    const Read read = ReadFolder(folder);
    if (!read.complaints.empty()) {
      ++complained;
      std::printf("kill %d (%s): %s\n", k, scene, read.complaints.front().c_str());
    }
    setAside += read.setAside ? 1 : 0;
    if (name.empty()) {
      if (!read.stored) {
        ++beforeAnySave;
        continue;
      }
      name = read.name;
    }
    if (!read.stored || !read.goldRead || read.name != name) {
      ++lost;
      std::printf("kill %d (%s): profile lost (name \"%s\", gold %s)\n", k, scene,
                  read.name.c_str(), read.goldRead ? std::to_string(read.gold).c_str() : "unread");
    }
    ++golds[read.gold];
    lowestGold = lowestGold < 0 ? read.gold : std::min(lowestGold, read.gold);
    highestGold = std::max(highestGold, read.gold);
    diceGames = read.diceGames;
  }
  std::printf(
      "launches %d: killed %d, ended before the kill %d; no profile yet %d\n"
      "profiles lost %d, reads with a complaint %d, folders with a copy set aside %d\n"
      "gold seen from %lld to %lld (%zu different values), dice games counted %lld\n",
      kills, killed, endedOnTheirOwn, beforeAnySave, lost, complained, setAside,
      static_cast<long long>(lowestGold), static_cast<long long>(highestGold), golds.size(),
      static_cast<long long>(diceGames));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return lost == 0 && complained == 0 ? 0 : 1;
}

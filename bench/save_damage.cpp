// What the player keeps when a real save is damaged in every way one byte can go wrong: the file
// cut short at each of its bytes, and each of its bits flipped, started once with no backup and
// once with the backup the game kept beside it. Each start runs the game's own profile step on a
// folder of its own in a child process, so that a hang or a crash is counted instead of ending
// the run; the profile is then saved and read by a second start, as the next launch would.
//
//   save_damage SAVE [BACKUP] [JOBS]
//
// Prints, for each kind of damage, how many starts kept the gold and the name, took the backup's,
// kept one of the two, made a new player, or ended otherwise, and how many kept each half of the
// dice history. With SAVE_DAMAGE_SHOW=TEXT in the environment it also lists where the file was
// damaged for each start whose outcome holds TEXT.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BrivaneCore/Profile/PlayerProfile.h"
#include "Protocol/LoginResult.h"
#include "TaiXiu/Stats/DiceRecord.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/FilePrefsStore.h"
#include "platform/Prefs.h"
#include "platform/Renderer.h"
#include "platform/headless/NullBackends.h"

namespace {

namespace fs = std::filesystem;
using Brivane::Protocol::LoginResult;
using platform::FilePrefsStore;

// A start that takes this long is taken for a hang.
constexpr auto kHangAfter = std::chrono::seconds(30);

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Profile {
  std::string gold;
  std::string name;
  std::string faces;
  std::string totals;
};

Profile ProfileOf(const std::string& bytes) {
  const FilePrefsStore::ParseResult parsed = FilePrefsStore::Parse(bytes);
  auto text = [&](const char* key) {
    const auto it = parsed.values.find(key);
    const std::string* s =
        it == parsed.values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return s ? *s : std::string();
  };
  return {text("gold0"), text("username0"), text("dice_faces0"), text("dice_totals0")};
}

// One launch of the game's profile step on `folder`: what the player has once it is done.
Profile Start(const fs::path& folder, bool* newName, bool* told) {
  platform::EngineConfig config;
  config.assetRoot = TAIXIU_ASSET_DIR;
  config.prefs = std::make_unique<FilePrefsStore>(folder);
  platform::UseNullBackends(config);
  platform::Engine engine(std::move(config));
  *newName = Brivane::Core::Profile::PlayerProfile::LoadOrCreate(0);
  *told = platform::Prefs::Current()->LoadedUnchecked();
  const TaiXiu::Game::DiceTally& dice = TaiXiu::Game::DiceRecord::AllTime();
  Profile profile{std::to_string(LoginResult::gold()), LoginResult::userName(), dice.FacesText(),
                  dice.TotalsText()};
  LoginResult::Save(0);
  return profile;
}

// The child's work: both launches, reported as one line of tab-separated fields.
[[noreturn]] void RunCase(int out, const std::string& save,
                          const std::optional<std::string>& backup) {
  const int quiet = ::open("/dev/null", O_WRONLY);
  ::dup2(quiet, STDOUT_FILENO);
  ::dup2(quiet, STDERR_FILENO);
  std::string pattern = (fs::temp_directory_path() / "taixiu-damage-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) ::_exit(3);
  const fs::path folder = pattern;
  WriteFile(folder / "prefs.json", save);
  if (backup) WriteFile(folder / "prefs.json.bak", *backup);
  bool newName = false, told = false, again = false, toldAgain = false;
  const Profile first = Start(folder, &newName, &told);
  const Profile second = Start(folder, &again, &toldAgain);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  const bool same = first.gold == second.gold && first.name == second.name &&
                    first.faces == second.faces && first.totals == second.totals && !again;
  const std::string line = first.gold + '\t' + (newName ? "1" : "0") + '\t' + (told ? "1" : "0") +
                           '\t' + (same ? "1" : "0") + '\t' + first.faces + '\t' + first.totals +
                           '\t' + first.name + '\n';
  if (::write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(4);
  ::_exit(0);
}

struct Case {
  std::string kind;
  std::string bytes;
  bool withBackup;
  std::string where;  // the byte cut at or flipped
};

struct Tally {
  std::map<std::string, int> outcomes;
  int facesKept = 0, totalsKept = 0, changedOnRestart = 0, runs = 0;
};

struct Running {
  pid_t pid;
  int fd;
  size_t index;
  std::chrono::steady_clock::time_point started;
  std::string output;
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

std::string Outcome(const Profile& had, const Profile& original,
                    const std::optional<Profile>& backup, bool newName, bool told) {
  if (had.gold == original.gold && had.name == original.name) return "kept the gold and the name";
  if (backup && had.gold == backup->gold && had.name == backup->name)
    return "took the backup's gold and name";
  if (newName && had.gold == std::to_string(LoginResult::kStartGold))
    return "a new player with a new player's gold";
  if (newName) return "a new name, the stored gold kept";
  const std::string how = told ? ", the player told" : ", silently";
  if (had.name == original.name || (backup && had.name == backup->name))
    return "the name kept, another gold" + how;
  if (had.gold == original.gold || (backup && had.gold == backup->gold))
    return "the gold kept, another name" + how;
  return "something else: gold " + had.gold + ", name " + had.name + how;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: save_damage SAVE [BACKUP] [JOBS]\n");
    return 2;
  }
  const std::string save = ReadFile(argv[1]);
  const std::optional<std::string> backup = argc > 2 && std::string(argv[2]) != "-"
                                                ? std::optional<std::string>(ReadFile(argv[2]))
                                                : std::nullopt;
  const size_t jobs = argc > 3 ? std::stoul(argv[3]) : 8;
  // SAVE_DAMAGE_SHOW=TEXT lists each start whose outcome holds TEXT.
  const char* show = std::getenv("SAVE_DAMAGE_SHOW");
  const Profile original = ProfileOf(save);
  const std::optional<Profile> backupProfile =
      backup ? std::optional<Profile>(ProfileOf(*backup)) : std::nullopt;
  std::printf("save: %zu bytes, gold %s, name %s; backup: %s\n", save.size(), original.gold.c_str(),
              original.name.c_str(),
              backupProfile
                  ? ("gold " + backupProfile->gold + ", name " + backupProfile->name).c_str()
                  : "none");

  std::vector<Case> cases;
  for (bool withBackup : {false, true}) {
    if (withBackup && !backup) break;
    for (size_t cut = 0; cut < save.size(); ++cut)
      cases.push_back(
          {"cut short", save.substr(0, cut), withBackup, "at byte " + std::to_string(cut)});
    for (size_t at = 0; at < save.size(); ++at)
      for (int bit = 0; bit < 8; ++bit) {
        std::string flipped = save;
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
        cases.push_back({"one bit flipped", flipped, withBackup,
                         "byte " + std::to_string(at) + " bit " + std::to_string(bit)});
      }
  }

  std::map<std::string, Tally> tallies;  // by kind and backup
  std::vector<Running> running;
  size_t next = 0;
  auto label = [&](const Case& c) {
    return c.kind + (c.withBackup ? ", with the backup" : ", no backup");
  };
  while (next < cases.size() || !running.empty()) {
    while (next < cases.size() && running.size() < jobs) {
      int fds[2];
      if (::pipe2(fds, O_CLOEXEC) != 0) return 1;
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        RunCase(fds[1], cases[next].bytes,
                cases[next].withBackup ? backup : std::optional<std::string>());
      }
      ::close(fds[1]);
      running.push_back({pid, fds[0], next++, std::chrono::steady_clock::now(), {}});
    }
    std::vector<pollfd> ready;
    for (const Running& r : running) ready.push_back({r.fd, POLLIN, 0});
    ::poll(ready.data(), ready.size(), 200);
    for (size_t i = running.size(); i-- > 0;) {
      Running& r = running[i];
      bool done = false;
      std::string result;
      if (ready[i].revents) {
        char buffer[4096];
        const ssize_t n = ::read(r.fd, buffer, sizeof buffer);
        if (n > 0) r.output.append(buffer, static_cast<size_t>(n));
        done = n <= 0;
      }
      if (!done && std::chrono::steady_clock::now() - r.started > kHangAfter) {
        ::kill(r.pid, SIGKILL);
        result = "hung";
        done = true;
      }
      if (!done) continue;
      int status = 0;
      ::waitpid(r.pid, &status, 0);
      ::close(r.fd);
      const Case& c = cases[r.index];
      Tally& tally = tallies[label(c)];
      ++tally.runs;
      const std::vector<std::string> f = Fields(r.output.substr(0, r.output.find('\n')));
      if (result.empty() && (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || f.size() < 6))
        result = WIFSIGNALED(status) ? "crashed (signal " + std::to_string(WTERMSIG(status)) + ")"
                                     : "failed to finish";
      if (result.empty()) {
        const Profile had{f[0], f.size() > 6 ? f[6] : "", f[4], f[5]};
        result = Outcome(had, original, c.withBackup ? backupProfile : std::nullopt, f[1] == "1",
                         f[2] == "1");
        const bool fromBackup = c.withBackup && had.gold == backupProfile->gold &&
                                had.name == backupProfile->name && had.gold != original.gold;
        const Profile& source = fromBackup ? *backupProfile : original;
        tally.facesKept += had.faces == source.faces ? 1 : 0;
        tally.totalsKept += had.totals == source.totals ? 1 : 0;
        tally.changedOnRestart += f[3] == "1" ? 0 : 1;
      }
      ++tally.outcomes[result];
      if (show && result.find(show) != std::string::npos)
        std::printf("%s %s: %s\n", label(c).c_str(), c.where.c_str(), result.c_str());
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  for (const auto& [name, tally] : tallies) {
    std::printf("\n%s: %d starts\n", name.c_str(), tally.runs);
    for (const auto& [outcome, count] : tally.outcomes)
      std::printf("  %5d  %s\n", count, outcome.c_str());
    std::printf("  dice history: faces as saved in %d, totals as saved in %d\n", tally.facesKept,
                tally.totalsKept);
    std::printf("  a second start read something else than the first left: %d\n",
                tally.changedOnRestart);
  }
  return 0;
}

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/FilePrefsStore.h"
#include "tools/PrefsWriterRound.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::FilePrefsStore;
using platform::PrefMap;

// A fresh folder for the test, removed with its content afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "taixiu-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A running prefs_writer whose stdout is read through a pipe.
class Writer {
 public:
  explicit Writer(const fs::path& folder) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    std::string program = std::string(TAIXIU_TOOLS_DIR) + "/prefs_writer";
    std::string folderArg = folder.string();
    char* argv[] = {program.data(), folderArg.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~Writer() {
    if (pid_ > 0) Kill();
    if (out_ >= 0) ::close(out_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool Started() const { return pid_ > 0 && out_ >= 0; }

  // Waits until the writer has reported at least one acknowledged save.
  bool WaitForFirstSave() {
    pollfd ready{out_, POLLIN, 0};
    return ::poll(&ready, 1, 10000) == 1 && ReadSome();
  }

  // Kills the writer and returns true when SIGKILL is what ended it.
  bool Kill() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    while (ReadSome()) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // The rounds the writer reported as saved, in order.
  std::vector<int> Acknowledged() const {
    std::vector<int> rounds;
    std::size_t start = 0;
    for (std::size_t end; (end = output_.find('\n', start)) != std::string::npos; start = end + 1) {
      rounds.push_back(std::stoi(output_.substr(start, end - start)));
    }
    return rounds;
  }

 private:
  bool ReadSome() {
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

PrefMap RoundValues(int n) {
  return {{"n", n}, {"text", PrefsWriterText(n)}, {"half", PrefsWriterHalf(n)}};
}

// The writer is killed at random moments, mostly in the middle of its save loop. After each kill
// the folder must load without complaint to exactly the last acknowledged round, or the next one
// if its save had reached the rename: never an older round, never a mix of two, never nothing.
TEST(PrefsKillTest, KilledWriterLeavesTheLastAcknowledgedSaveOrTheOneInFlight) {
  constexpr int kKills = 300;
  constexpr int kEarlyEvery = 8;  // every 8th kill may land before the first acknowledged save
  TempFolder dir;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicros(0, 3000);

  int durable = 0;  // the round the folder held after the previous kill; 0: none yet
  int inFlight = 0;
  int waited = 0;  // kills that came only after an acknowledged save
  for (int attempt = 0; attempt < kKills; ++attempt) {
    SCOPED_TRACE("kill " + std::to_string(attempt));
    Writer writer(dir.path());
    ASSERT_TRUE(writer.Started());
    const bool early = attempt % kEarlyEvery == 0;
    if (!early) {
      ASSERT_TRUE(writer.WaitForFirstSave()) << "the writer never saved";
      ++waited;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_TRUE(writer.Kill()) << "the writer stopped on its own";

    const std::vector<int> acknowledged = writer.Acknowledged();
    for (std::size_t i = 0; i < acknowledged.size(); ++i) {
      ASSERT_EQ(acknowledged[i], durable + 1 + static_cast<int>(i))
          << "it resumed from a wrong round";
    }
    const int last = acknowledged.empty() ? durable : acknowledged.back();

    testing::internal::CaptureStderr();
    const PrefMap loaded = FilePrefsStore(dir.path()).Load();
    ASSERT_EQ(testing::internal::GetCapturedStderr(), "")
        << "the main file was missing or unusable";
    if (loaded.empty()) {
      ASSERT_EQ(last, 0) << "acknowledged saves vanished";
      continue;
    }
    const auto n = loaded.find("n");
    ASSERT_NE(n, loaded.end());
    const int round = std::get<int>(n->second);
    ASSERT_TRUE(round == last || round == last + 1)
        << "loaded " << round << ", acknowledged " << last;
    ASSERT_EQ(loaded, RoundValues(round)) << "the file mixes rounds";
    if (round == last + 1) ++inFlight;
    durable = round;
  }
  EXPECT_GE(durable, waited);
  RecordProperty("rounds_saved", durable);
  RecordProperty("kills_after_the_rename_before_the_ack", inFlight);
}

}  // namespace

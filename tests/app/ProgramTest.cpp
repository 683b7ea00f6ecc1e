/*
 * Starts the built game as a separate process and judges it by its exit code, its output and the
 * files it leaves. Runs that end by themselves go through RunProgram, which waits and returns an
 * Outcome; tests that need a live game use BackgroundGame, which keeps the process id for signals.
 * Both hand on this process's environment, so setenv must come before the start. The codes
 * expected are 0 for a normal end, 1 for no display, 2 for a refused option, screen or screenshot
 * folder, 3 for a data folder in use and 4 for one that cannot be locked.
 */
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"

// POSIX leaves it to the program to declare this. BackgroundGame passes it to posix_spawn, which
// is how the XDG_STATE_HOME set by a test reaches the game.
extern char** environ;

namespace {

const std::filesystem::path kProgram = std::filesystem::path(TAIXIU_TOOLS_DIR) / ".." / "taixiu";

struct Outcome {
  // Stays -1 when the pipe could not be opened or the command did not exit normally, so it cannot
  // be mistaken for an exit code, which is 0 to 255.
  int code = -1;
  std::string output;
};

// Runs the game's program through the shell with `environment` before it; stdout and stderr
// together.
Outcome RunProgram(const std::string& environment, const std::string& arguments) {
  // Only the program's path is quoted here. `arguments` reaches the shell as it is, so callers put
  // their own quotes round each folder they pass.
  const std::string command =
      "env " + environment + " '" + kProgram.string() + "' " + arguments + " 2>&1";
  Outcome out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  // Reads to the end of the output before pclose, since a game still writing could otherwise fill
  // the pipe or lose its reader. The count from fread is used because the last block is usually
  // shorter than 512 bytes.
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.output.append(buffer, n);
  const int status = pclose(pipe);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// Empties the folder on every call, so files from an earlier run cannot satisfy a test. Calling it
// twice with one name in a test would delete what the first call's user wrote.
std::filesystem::path Folder(const std::string& name) {
  const auto folder = std::filesystem::path(TAIXIU_TOOLS_DIR) / "program" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so a missing program gives
    // this one message. The setenv below is repeated for each test because some tests point the
    // variable at their own folder.
    if (!std::filesystem::exists(kProgram)) FAIL() << "build the program first: " << kProgram;
    // The games these tests start keep their logs here, not in the user's state folder.
    ::setenv("XDG_STATE_HOME", (std::filesystem::path(TAIXIU_TOOLS_DIR) / "state").c_str(), 1);
  }
  // No display and no sound, whatever the machine running the tests has.
  const std::string headless =
      "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy";
};

TEST_F(ProgramTest, BadOptionsEndWithCodeTwoAndAMessage) {
  const Outcome out = RunProgram(headless, "--tier 9");
  EXPECT_EQ(out.code, 2);
  EXPECT_NE(out.output.find("--tier must be a whole number from 1 to 5"), std::string::npos)
      << out.output;
  EXPECT_EQ(RunProgram(headless, "--help").code, 0);
}

TEST_F(ProgramTest, VersionPrintsTheBuildsVersionAndEnds) {
  const Outcome out = RunProgram(headless, "--version");
  EXPECT_EQ(out.code, 0);
  // The whole output is compared, stderr included, so one extra warning line fails the test.
  EXPECT_EQ(out.output, std::string("taixiu ") + app::BuildVersion() + "\n");
}

// `headless` only clears the display variables; the --headless option is left out here on purpose
// of the check, so the windowed start is what runs.
TEST_F(ProgramTest, WithoutADisplayTheWindowedGameSaysWhatToDo) {
  const Outcome out =
      RunProgram(headless, "--frames 5 --data-dir '" + Folder("nodisplay").string() + "'");
  EXPECT_EQ(out.code, 1);
  EXPECT_NE(out.output.find("No display found: run with --headless, or under xvfb-run"),
            std::string::npos)
      << out.output;
}

TEST_F(ProgramTest, HeadlessRunWritesTheScreenshotAndEnds) {
  // The first run has no --frames, and RunProgram waits for the end, so the test also relies on
  // the screenshot ending the run.
  const auto folder = Folder("headless");
  const Outcome out =
      RunProgram(headless, "--headless --scene DemoScene --window 480x300 --data-dir '" +
                               (folder / "data").string() + "' --screenshot '" +
                               (folder / "shot.png").string() + "' --at 0.5");
  EXPECT_EQ(out.code, 0) << out.output;
  SDL_Surface* png = IMG_Load((folder / "shot.png").c_str());
  ASSERT_NE(png, nullptr) << out.output;
  EXPECT_EQ(png->w, 480);
  EXPECT_EQ(png->h, 300);
  SDL_FreeSurface(png);
  // Uses the data folder of the first run again, which must therefore no longer be held.
  EXPECT_EQ(
      RunProgram(headless, "--headless --frames 5 --data-dir '" + (folder / "data").string() + "'")
          .code,
      0);
}

TEST_F(ProgramTest, AnUnknownScreenEndsWithCodeTwo) {
  const Outcome out =
      RunProgram(headless, "--headless --scene NoSuchScreen --frames 5 --data-dir '" +
                               Folder("noscreen").string() + "'");
  EXPECT_EQ(out.code, 2);
  EXPECT_NE(out.output.find("NoSuchScreen"), std::string::npos) << out.output;
}

TEST_F(ProgramTest, TheWindowedGameRunsOnAnOffscreenDisplay) {
  const auto folder = Folder("windowed");
  // The GL driver behind SDL's offscreen display leaks a few kilobytes at exit; not ours.
  const Outcome out = RunProgram(
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
      "--frames 600 --fps 120 --window 640x400 --data-dir '" + (folder / "data").string() +
          "' --screenshot '" + (folder / "window.png").string() + "' --at 0.2");
  EXPECT_EQ(out.code, 0) << out.output;
  SDL_Surface* png = IMG_Load((folder / "window.png").c_str());
  ASSERT_NE(png, nullptr) << out.output;
  EXPECT_EQ(png->w, 640);
  EXPECT_EQ(png->h, 400);
  SDL_FreeSurface(png);
}

// A file that is missing or cannot be opened gives an empty string, not an error. The waiting
// loops depend on this while the log does not exist yet.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists one level only, and throws if the folder does not exist. The set makes comparisons
// independent of the order in which the file system returns entries.
std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The game started in the background on `data`, headless and with no end of its own; killed when
// this goes.
class BackgroundGame {
 public:
  explicit BackgroundGame(const std::filesystem::path& data) {
    // Started without a shell, so pid_ is the game itself and signals reach it directly. `words`
    // owns the text that argv points into: it must be complete before the pointers are taken and
    // must live until the spawn.
    std::vector<std::string> words = {kProgram.string(), "--headless", "--window",
                                      "320x200",         "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is stderr, so the game's messages do not mix with the test report.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // posix_spawn returns an error number on failure and pid_ may then hold anything, so it is set
    // back to -1.
    if (posix_spawn(&pid_, kProgram.c_str(), &actions, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~BackgroundGame() { Kill(); }
  // Two copies would hold the same process id and both try to kill and wait for it.
  BackgroundGame(const BackgroundGame&) = delete;
  BackgroundGame& operator=(const BackgroundGame&) = delete;

  bool Running() {
    int status = 0;
    // With WNOHANG, waitpid returns 0 only for a child that has not ended yet. A failed spawn
    // counts as not running.
    return pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == 0;
  }
  // Sends `signal` and returns the exit code the game ended with, or -1 when the signal ended it.
  int Signal(int signal) {
    // This guard matters: kill with -1 would signal every process the user may signal, and with 0
    // the test's own process group.
    if (pid_ <= 0) return -1;
    ::kill(pid_, signal);
    // Waits without a time limit, so when this returns the game has finished writing and its files
    // can be read.
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // SIGKILL cannot be caught, so the game gets no chance to save or tidy up. A second call does
  // nothing, which lets a test call this before the destructor does.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

TEST_F(ProgramTest, TheLogIsKeptInTheStateFolderOfTheUser) {
  const auto folder = Folder("log");
  const std::string data = " --headless --frames 5 --data-dir '" + (folder / "data").string() + "'";
  struct Case {
    std::string environment;
    std::filesystem::path log;
  };
  const Case cases[] = {
      {"XDG_STATE_HOME='" + (folder / "state").string() + "'",
       folder / "state" / "taixiu" / "taixiu.log"},
      {"XDG_STATE_HOME= HOME='" + (folder / "home").string() + "'",
       folder / "home" / ".local" / "state" / "taixiu" / "taixiu.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    // The case's variables come later in the same env command and replace the XDG_STATE_HOME that
    // SetUp exported.
    const Outcome out = RunProgram(headless + " " + c.environment, data);
    EXPECT_EQ(out.code, 0) << out.output;
    const std::string log = ReadFile(c.log);
    EXPECT_NE(log.find(std::string("Tài Xỉu ") + app::BuildVersion() + "\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find(" Application quit.\n"), std::string::npos) << log;
  }
  // A state folder that cannot be made does not stop the game.
  const Outcome out = RunProgram(headless + " XDG_STATE_HOME=/dev/null/state", data);
  EXPECT_EQ(out.code, 0) << out.output;
  // /dev/null is a device, so no folder can be made beneath it, whatever rights the tests run
  // with.
  EXPECT_NE(out.output.find("error: The log cannot be kept in /dev/null/state/taixiu/taixiu.log"),
            std::string::npos)
      << out.output;
}

TEST_F(ProgramTest, AKilledGameLeavesItsLinesInTheLog) {
  const auto folder = Folder("killedlog");
  const auto log = folder / "state" / "taixiu" / "taixiu.log";
  ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
  BackgroundGame game(folder / "data");
  // Looks every 100 ms, at most 600 times, so it gives up after about 60 seconds. Waiting for the
  // line first means the kill tests whether it stays in the file, not how fast the game starts.
  for (int i = 0; i < 600 && ReadFile(log).find("Application start.") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(game.Running());
  game.Kill();
  EXPECT_NE(ReadFile(log).find(std::string("Tài Xỉu ") + app::BuildVersion() + "\n"),
            std::string::npos);
  EXPECT_NE(ReadFile(log).find(" Application start.\n"), std::string::npos) << ReadFile(log);
}

TEST_F(ProgramTest, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheStoreAlone) {
  const auto data = Folder("locked") / "data";
  std::filesystem::create_directories(data);
  // A first copy of the game holds the data folder.
  const int held = ::open((data / "taixiu.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  // flock belongs to the open file, so the game, opening the same path itself, is refused while
  // `held` is open. O_CLOEXEC keeps the started games from inheriting the descriptor and the lock
  // with it. LOCK_NB makes a taken lock fail here instead of hanging.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const std::string stored = R"({"values":{"gold0":{"s":"777"}},"version":1})";
  // The temporary stream closes at the end of this statement, so the text is on file before a game
  // starts.
  std::ofstream(data / "prefs.json") << stored;

  // The second way has no display, which alone would give code 1. Expecting 3 shows that the data
  // folder is checked first.
  for (const char* how : {"--headless --frames 5", "--frames 5"}) {
    SCOPED_TRACE(how);
    const Outcome out =
        RunProgram(headless, std::string(how) + " --data-dir '" + data.string() + "'");
    EXPECT_EQ(out.code, 3) << out.output;
    EXPECT_NE(out.output.find("already running on " + data.string()), std::string::npos)
        << out.output;
    EXPECT_EQ(ReadFile(data / "prefs.json"), stored);
    // The exact set of names also rules out temporary or profile files left by the refused copy.
    EXPECT_EQ(Names(data), (std::set<std::string>{"prefs.json", "taixiu.lock"}));
  }
  ::close(held);
  EXPECT_EQ(RunProgram(headless, "--headless --frames 5 --data-dir '" + data.string() + "'").code,
            0);
}

TEST_F(ProgramTest, TheDataFolderIsFreeAgainWhenTheCopyHoldingItIsKilled) {
  const auto data = Folder("killed") / "data";
  BackgroundGame first(data);
  // Its profile is saved only after it took the folder.
  for (int i = 0; i < 600 && !std::filesystem::exists(data / "prefs.json"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(first.Running());
  ASSERT_TRUE(std::filesystem::exists(data / "prefs.json"));

  const Outcome second =
      RunProgram(headless, "--headless --frames 5 --data-dir '" + data.string() + "'");
  EXPECT_EQ(second.code, 3) << second.output;
  EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;

  // Kill waits for the process to end, and the system drops its lock with it, so the third run
  // cannot meet a lock still being released.
  first.Kill();
  const Outcome third =
      RunProgram(headless, "--headless --frames 5 --data-dir '" + data.string() + "'");
  EXPECT_EQ(third.code, 0) << third.output;
}

TEST_F(ProgramTest, AFolderNoLockCanBeTakenOnIsRefusedWithAMessage) {
  // A regular file stands where a parent folder is needed, so neither the data folder nor its lock
  // file can be created.
  const auto folder = Folder("unlockable");
  std::ofstream(folder / "file") << "a file where the data folder's parent should be";
  const auto data = folder / "file" / "data";
  for (const char* how : {"--headless --frames 5", "--frames 5"}) {
    SCOPED_TRACE(how);
    const Outcome out =
        RunProgram(headless, std::string(how) + " --data-dir '" + data.string() + "'");
    EXPECT_EQ(out.code, 4) << out.output;
    EXPECT_NE(out.output.find("cannot keep other copies off its data folder " + data.string()),
              std::string::npos)
        << out.output;
  }
}

TEST_F(ProgramTest, AScreenshotIntoAMissingFolderIsRefusedAndMakesNothing) {
  const auto folder = Folder("shotfolder");
  const auto shot = folder / "missing" / "deeper" / "x.png";
  const Outcome out = RunProgram(headless, "--headless --scene DemoScene --data-dir '" +
                                               (folder / "data").string() + "' --screenshot '" +
                                               shot.string() + "' --at 0.5");
  EXPECT_EQ(out.code, 2) << out.output;
  EXPECT_NE(out.output.find("there is no folder " + (folder / "missing" / "deeper").string()),
            std::string::npos)
      << out.output;
  // An empty set means the path was refused before the data folder was made.
  EXPECT_EQ(Names(folder), std::set<std::string>{}) << "neither the shot's folder nor the data";
}

// The signals that ask a program to end (the terminal closed, Ctrl-C, the system) end the game
// as closing its window does: the profile is saved and the exit code is 0.
TEST_F(ProgramTest, AHangupAnInterruptOrATerminateSavesAndEndsTheGame) {
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    // Each signal gets its own folder, so prefs.json from the round before cannot end the wait too
    // early.
    const auto folder = Folder("signal" + std::to_string(signal));
    const auto log = folder / "state" / "taixiu" / "taixiu.log";
    ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    BackgroundGame game(folder / "data");
    for (int i = 0; i < 600 && !std::filesystem::exists(folder / "data" / "prefs.json"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(game.Running());
    // Every save renames a new file over the name, so the quit save gives it a new inode.
    struct stat before {};
    ASSERT_EQ(::stat((folder / "data" / "prefs.json").c_str(), &before), 0);
    const int code = game.Signal(signal);
    // Signal returns -1 if the signal itself ended the process, so 0 means the game caught it and
    // left normally.
    EXPECT_EQ(code, 0);
    EXPECT_NE(ReadFile(log).find(" Application quit.\n"), std::string::npos) << ReadFile(log);
    struct stat after {};
    ASSERT_EQ(::stat((folder / "data" / "prefs.json").c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "the quit save reached the disk";
  }
}

}  // namespace

// Needs neither --headless nor --data-dir, though no display is set. The fragments sample the
// report: total 4 is door 9 and total 17 is door 22, both 13 apart, so a total dropped between
// them would shift the second and fail.
TEST_F(ProgramTest, SimulationPlaysWholeGamesAndReportsEveryDoor) {
  const Outcome out = RunProgram(headless, "--sim 40 --seed 3");
  EXPECT_EQ(out.code, 0) << out.output;
  for (const char* line :
       {" 0 big ", " 7 small ", " 8 any triple ", " 9 total 4 ", "22 total 17 ", "28 face 6 ",
        "all doors ", "games 40,", "held (0 violations)", "returns against the exact odds: agree"})
    EXPECT_NE(out.output.find(line), std::string::npos) << line << "\n" << out.output;
}

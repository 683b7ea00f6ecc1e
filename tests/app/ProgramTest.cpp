#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const std::filesystem::path kProgram = std::filesystem::path(TAIXIU_TOOLS_DIR) / ".." / "taixiu";

struct Outcome {
  int code = -1;
  std::string output;
};

// Runs the game's program through the shell with `environment` before it; stdout and stderr
// together.
Outcome RunProgram(const std::string& environment, const std::string& arguments) {
  const std::string command =
      "env " + environment + " '" + kProgram.string() + "' " + arguments + " 2>&1";
  Outcome out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.output.append(buffer, n);
  const int status = pclose(pipe);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::filesystem::path Folder(const std::string& name) {
  const auto folder = std::filesystem::path(TAIXIU_TOOLS_DIR) / "program" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kProgram)) FAIL() << "build the program first: " << kProgram;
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

TEST_F(ProgramTest, WithoutADisplayTheWindowedGameSaysWhatToDo) {
  const Outcome out =
      RunProgram(headless, "--frames 5 --data-dir '" + Folder("nodisplay").string() + "'");
  EXPECT_EQ(out.code, 1);
  EXPECT_NE(out.output.find("No display found: run with --headless, or under xvfb-run"),
            std::string::npos)
      << out.output;
}

TEST_F(ProgramTest, HeadlessRunWritesTheScreenshotAndEnds) {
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

}  // namespace

TEST_F(ProgramTest, SimulationPlaysWholeGamesAndReportsEveryDoor) {
  const Outcome out = RunProgram(headless, "--sim 40 --seed 3");
  EXPECT_EQ(out.code, 0) << out.output;
  for (const char* line :
       {" 0 big ", " 7 small ", " 8 any triple ", " 9 total 4 ", "22 total 17 ", "28 face 6 ",
        "all doors ", "games 40,", "held (0 violations)", "returns against the exact odds: agree"})
    EXPECT_NE(out.output.find(line), std::string::npos) << line << "\n" << out.output;
}

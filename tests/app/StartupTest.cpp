#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Scenes/SceneRegistry.h"
#include "app/Options.h"
#include "platform/SceneManager.h"
#include "support/TestWorld.h"
#include "tools/showcase/ShowcaseRegistry.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = fs::path(TAIXIU_TOOLS_DIR) / ".." / "taixiu";

struct Outcome {
  int code = -1;
  std::string output;
};

// Runs `command` through the shell, stdout and stderr together.
Outcome RunShell(const std::string& command) {
  Outcome out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.output.append(buffer, n);
  const int status = pclose(pipe);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

fs::path Folder(const std::string& name) {
  const fs::path folder = fs::path(TAIXIU_TOOLS_DIR) / "startup" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

// A program copied away from its assets says where it looked and how to point it at them, and
// fails, rather than opening a lobby of empty boxes; the same copy runs once pointed there.
TEST(Startup, ProgramWithoutItsAssetsSaysWhereItLookedAndFails) {
  ASSERT_TRUE(fs::exists(kProgram)) << "build the program first: " << kProgram;
  const fs::path folder = Folder("alone");
  fs::copy_file(kProgram, folder / "taixiu");
  const std::string env = "cd '" + folder.string() + "' && env -u TAIXIU_ASSETS HOME='" +
                          folder.string() + "' XDG_STATE_HOME='" + (folder / "state").string() +
                          "' SDL_AUDIODRIVER=dummy ";
  const std::string run = " ./taixiu --headless --window 320x200 --data-dir '" +
                          (folder / "data").string() + "' --frames 2";

  const Outcome alone = RunShell(env + run);
  EXPECT_EQ(alone.code, 5) << alone.output;
  EXPECT_NE(alone.output.find("not found"), std::string::npos) << alone.output;
  EXPECT_NE(alone.output.find((folder / "assets").string()), std::string::npos) << alone.output;
  EXPECT_NE(alone.output.find("TAIXIU_ASSETS"), std::string::npos) << alone.output;
  EXPECT_EQ(alone.output.find("error:"), std::string::npos) << "one message only:\n"
                                                            << alone.output;

  const Outcome wrong =
      RunShell(env + "TAIXIU_ASSETS='" + (folder / "nowhere").string() + "'" + run);
  EXPECT_EQ(wrong.code, 5) << wrong.output;
  EXPECT_NE(wrong.output.find((folder / "nowhere").string()), std::string::npos) << wrong.output;

  const Outcome pointed = RunShell(env + "TAIXIU_ASSETS='" + TAIXIU_ASSET_DIR + "'" + run);
  EXPECT_EQ(pointed.code, 0) << pointed.output;
}

// The screen names --help and the refusal of a wrong --scene give are the screens the program
// registers, every one of them.
TEST(Startup, ScreenNamesAreTheRegisteredScreens) {
  TestWorld world;
  Scenes::RegisterAll(world.engine().scenes());
  Showcase::RegisterAll(world.engine().scenes());
  EXPECT_EQ(world.engine().scenes().Names(), app::ScreenNames());
  const std::string help = app::UsageText();
  for (const std::string& name : app::ScreenNames())
    EXPECT_NE(help.find(name), std::string::npos) << name << " is not in --help";

  ASSERT_TRUE(fs::exists(kProgram)) << "build the program first: " << kProgram;
  const fs::path folder = Folder("scene");
  const Outcome refused =
      RunShell("env SDL_AUDIODRIVER=dummy XDG_STATE_HOME='" + (folder / "state").string() + "' '" +
               kProgram.string() + "' --headless --data-dir '" + folder.string() +
               "' --scene Lobby --frames 2");
  EXPECT_NE(refused.code, 0);
  EXPECT_NE(refused.output.find("no screen named 'Lobby'"), std::string::npos) << refused.output;
  EXPECT_NE(refused.output.find(app::JoinNames(app::ScreenNames())), std::string::npos)
      << refused.output;
}

// A relative XDG folder is ignored, as the XDG rules ask: the log goes under $HOME, not into a
// folder named after the variable below wherever the game was started.
TEST(Startup, RelativeXdgFoldersAreIgnored) {
  ASSERT_TRUE(fs::exists(kProgram)) << "build the program first: " << kProgram;
  const fs::path folder = Folder("xdg");
  fs::create_directories(folder / "work");
  const Outcome run = RunShell(
      "cd '" + (folder / "work").string() + "' && env HOME='" + (folder / "home").string() +
      "' XDG_STATE_HOME=state XDG_CACHE_HOME=cache SDL_AUDIODRIVER=dummy '" + kProgram.string() +
      "' --headless --window 320x200 --data-dir '" + (folder / "data").string() + "' --frames 2");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(fs::exists(folder / "home" / ".local" / "state" / "taixiu" / "taixiu.log"));
  EXPECT_FALSE(fs::exists(folder / "work" / "state"));
  EXPECT_FALSE(fs::exists(folder / "work" / "cache"));
}

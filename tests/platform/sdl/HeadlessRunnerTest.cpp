/*
 * Runs the demonstration scene without a window and judges the run by its exit code and the
 * pictures it writes. The schedule that decides when a screenshot is due is tested alone first.
 * The runner tests then share RunDemo, apart from the failed start, which passes its own callback.
 * Each of them works in an output folder that is emptied beforehand, so a picture left by an
 * earlier run can't make a test pass.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/sdl/HeadlessRunner.h"
#include "platform/sdl/ScreenshotSchedule.h"
#include "tools/showcase/DemoScene.h"

using namespace platform;
using namespace platform::sdl;

namespace {

std::filesystem::path OutputFolder(const std::string& name) {
  const auto folder = std::filesystem::path(TAIXIU_TOOLS_DIR) / "headless" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

TEST(ScreenshotSchedule, HandsOutEachShotOnceInTimeOrder) {
  ScreenshotSchedule shots({{"late.png", 2.0}, {"early.png", 0.5}, {"also-early.png", 0.5}});
  EXPECT_TRUE(shots.any());
  EXPECT_TRUE(shots.Due(0.49).empty());
  // Clocks that add up 1/60 s steps land a little off the exact moment.
  const auto due = shots.Due(0.4999999);
  // 0.4999999 already counts as 0.5 while 0.49 does not, so the tolerance lies between those gaps.
  // Shots due at the same moment keep the order they were given in.
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[0], "early.png");
  EXPECT_EQ(due[1], "also-early.png");
  // Both early shots have been handed out and the late one waits for 2.0, so nothing is due yet
  // the schedule is not finished.
  EXPECT_TRUE(shots.Due(1.0).empty());
  EXPECT_FALSE(shots.finished());
  EXPECT_EQ(shots.Due(5.0).size(), 1u);
  EXPECT_TRUE(shots.finished());
  EXPECT_FALSE(ScreenshotSchedule({}).any());
}

// Runs the demonstration screen headless with the given options; returns the exit code.
int RunDemo(HostOptions options) {
  // The options are taken by value, so a caller can change its own copy and run again.
  options.assetRoot = TAIXIU_ASSET_DIR;
  return HeadlessRunner(options).Run([](Engine& e) {
    Showcase::DemoScene::Register(e.scenes());
    e.scenes().SwitchNow(Showcase::DemoScene::kName);
    return true;
  });
}

TEST(HeadlessRunner, WritesEachScreenshotAtItsMomentAndThenEnds) {
  const auto folder = OutputFolder("shots");
  HostOptions options;
  options.width = 640;
  options.height = 400;
  options.dataDir = folder / "data";
  // Listed latest first, so the runner can't rely on the order given.
  options.screenshots = {{folder / "b.png", 0.5}, {folder / "a.png", 0.25}};
  EXPECT_EQ(RunDemo(options), 0);
  for (const char* name : {"a.png", "b.png"}) {
    SDL_Surface* png = IMG_Load((folder / name).c_str());
    ASSERT_NE(png, nullptr) << name;
    EXPECT_EQ(png->w, 640);
    EXPECT_EQ(png->h, 400);
    SDL_FreeSurface(png);
  }
  // The clock ring drains while time passes: the two moments look different.
  SDL_Surface* a = IMG_Load((folder / "a.png").c_str());
  SDL_Surface* b = IMG_Load((folder / "b.png").c_str());
  ASSERT_TRUE(a && b);
  // Comparing whole buffers by a's pitch and height is fine because both pictures were just found
  // to be 640x400.
  EXPECT_NE(std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * a->h), 0);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
}

TEST(HeadlessRunner, TheSameSeedAndMomentGiveTheSamePicture) {
  const auto folder = OutputFolder("repeat");
  HostOptions options;
  options.width = 320;
  options.height = 200;
  options.dataDir = folder / "data";
  options.screenshots = {{folder / "one.png", 0.3}};
  ASSERT_EQ(RunDemo(options), 0);
  // The second run reuses the data folder, so whatever the first one left there must not alter the
  // picture.
  options.screenshots = {{folder / "two.png", 0.3}};
  ASSERT_EQ(RunDemo(options), 0);
  SDL_Surface* one = IMG_Load((folder / "one.png").c_str());
  SDL_Surface* two = IMG_Load((folder / "two.png").c_str());
  ASSERT_TRUE(one && two);
  EXPECT_EQ(std::memcmp(one->pixels, two->pixels, static_cast<size_t>(one->pitch) * one->h), 0);
  SDL_FreeSurface(one);
  SDL_FreeSurface(two);
}

TEST(HeadlessRunner, AScreenshotThatCannotBeWrittenFailsTheRun) {
  const auto folder = OutputFolder("unwritable");
  // A plain file stands where the screenshot's parent folder would have to be, so the path can't
  // be written even if missing folders are created. The temporary stream closes at the end of the
  // statement.
  std::ofstream(folder / "file") << "not a folder";
  HostOptions options;
  options.width = 320;
  options.height = 200;
  options.dataDir = folder / "data";
  options.screenshots = {{folder / "file" / "shot.png", 0.1}};
  EXPECT_EQ(RunDemo(options), 1);
}

TEST(HeadlessRunner, AGameThatCannotStartEndsWithCodeTwo) {
  HostOptions options;
  options.assetRoot = TAIXIU_ASSET_DIR;
  options.dataDir = OutputFolder("nostart") / "data";
  options.frames = 10;
  // The callback refuses to start, which gives 2, distinct from the 1 of a failed screenshot.
  EXPECT_EQ(HeadlessRunner(options).Run([](Engine&) { return false; }), 2);
}

}  // namespace

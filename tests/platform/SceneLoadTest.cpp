#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/PrefsStore.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullBackends.h"
#include "platform/headless/NullRenderer.h"
#include "support/TestWorld.h"

using namespace platform;

TEST(SceneLoad, AsyncLoadReportsProgressAndSwapsScreensWhenReady) {
  TestWorld world;
  auto& scenes = world.engine().scenes();
  scenes.Register("Start", {[](Node* root) { root->AddChild("Old"); }});
  scenes.Register("Lobby", {[](Node* root) { root->AddChild("New"); }, {"GUI", "CHIP"}});
  world.Load("Start");
  auto op = scenes.LoadSceneAsync("Lobby");
  EXPECT_FALSE(op->isDone());
  float last = 0;
  int frames = 0;
  // Decoding is real work on a thread; frames are cheap, so give it real time.
  while (!op->isDone() && frames < 5000) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(op->progress(), last);
    last = op->progress();
    if (!op->isDone()) {
      EXPECT_NE(world.Find("Old"), nullptr);  // the old screen stays till then
    }
    world.Frame();
    ++frames;
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1);
  EXPECT_EQ(world.Find("Old"), nullptr);
  EXPECT_NE(world.Find("New"), nullptr);
  EXPECT_EQ(scenes.activeScene(), "Lobby");
}

namespace {
// Decodes every image slowly, as a busy machine does.
class SlowRenderer : public NullRenderer {
 public:
  explicit SlowRenderer(int milliseconds) : delay_(milliseconds) {}
  void Preload(const Sprite&) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_));
  }

 private:
  int delay_;
};
}  // namespace

TEST(SceneLoad, OnVirtualTimeTheNewScreenArrivesAfterTheSameFrameHoweverSlowTheDecoding) {
  for (int delay : {0, 40}) {
    EngineConfig config;
    config.assetRoot = TAIXIU_ASSET_DIR;
    config.renderer = std::make_unique<SlowRenderer>(delay);
    UseNullBackends(config);
    Engine engine(std::move(config));
    engine.scenes().Register("Start", {[](Node* root) { root->AddChild("Old"); }});
    engine.scenes().Register("Lobby", {[](Node* root) { root->AddChild("New"); }, {"CHIP"}});
    engine.scenes().SwitchNow("Start");
    auto op = engine.scenes().LoadSceneAsync("Lobby");
    engine.scenes().FinishDecoding();
    engine.Tick(1.f / 60);
    // Ready at the end of the first frame; the frame drawn after it still shows the old screen.
    EXPECT_FALSE(op->isDone()) << delay << " ms an image";
    engine.scenes().FinishDecoding();
    engine.Tick(1.f / 60);
    EXPECT_TRUE(op->isDone()) << delay << " ms an image";
    EXPECT_EQ(engine.scenes().activeScene(), "Lobby") << delay << " ms an image";
  }
}

TEST(SceneLoad, UnknownScreenLeavesTheCurrentOne) {
  TestWorld world;
  world.engine().scenes().Register("Start", {[](Node* root) { root->AddChild("Old"); }});
  world.Load("Start");
  auto op = world.engine().scenes().LoadSceneAsync("Nowhere");
  world.Frame(3);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(world.Find("Old"), nullptr);
}

TEST(Resources, SvgSizeIsReadFromTheRootElement) {
  struct Case {
    const char* svg;
    bool ok;
    Vec2 size;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)",
       true,
       {64, 32}},
      {"<?xml version='1.0'?>\n<svg height = '720'\n width='1280.5'>", true, {1280.5f, 720}},
      {R"(<svg viewBox="0 0 10 10" stroke-width="3">)", false, {}},
      {"not svg", false, {}},
  };
  for (const Case& c : cases) {
    Vec2 size;
    EXPECT_EQ(ReadSvgSize(c.svg, size), c.ok) << c.svg;
    if (c.ok) {
      EXPECT_EQ(size, c.size) << c.svg;
    }
  }
}

namespace {
// Starts a background load from inside a frame and, like a fast machine, has it decoded before
// the frame ends.
class LoadsInAFrame : public Component {
 public:
  void Update(float) override {
    if (started) return;
    started = true;
    engine().scenes().LoadSceneAsync("Next");
    engine().scenes().FinishDecoding();
    startFrame = engine().frameCount();
  }
  bool started = false;
  uint64_t startFrame = 0;
};
}  // namespace

TEST(SceneLoad, ALoadDecodedWithinItsFirstFrameStillArrivesAfterTheNext) {
  TestWorld world;
  auto& scenes = world.engine().scenes();
  scenes.Register("Next", {[](Node* root) { root->AddChild("New"); }});
  LoadsInAFrame* loader = nullptr;
  world.Build(
      [&](Node* root) { loader = root->AddChild("Loader")->AddComponent<LoadsInAFrame>(); });
  world.Frame();
  ASSERT_TRUE(loader->started);
  EXPECT_EQ(world.Find("New"), nullptr) << "not in the frame that started it";
  world.Frame();
  EXPECT_EQ(world.Find("New"), nullptr) << "ready at the end of this one, drawn still old";
  world.Frame();
  EXPECT_NE(world.Find("New"), nullptr);
}

namespace {
// A part of a new screen that lays itself out when it starts, as the screen kit's parts do,
// and reads the back key each frame, as the screen controllers do.
class LaysOutAtStart : public Component {
 public:
  void Start() override { node()->localPosition = {300, 200}; }
  void Update(float) override {
    if (platform::Input::BackPressed()) ++backPresses;
  }
  int backPresses = 0;
};
}  // namespace

TEST(SceneLoad, ANewScreenIsFirstDrawnStartedAndTakesNoInputAimedAtTheOldOne) {
  for (bool async : {false, true}) {
    TestWorld world;
    auto& scenes = world.engine().scenes();
    scenes.Register("Old", {[](Node* root) { root->AddChild("Old"); }});
    scenes.Register(
        "Next",
        {[](Node* root) { root->AddChild("Part")->AddComponent<LaysOutAtStart>(); }, {"CHIP"}});
    world.Load("Old");
    if (async)
      scenes.LoadSceneAsync("Next");
    else
      scenes.LoadScene("Next");
    // Each frame as a host runs it: what the player does, the tick, then the picture.
    for (int frame = 0; frame < 10 && !world.Find("Part"); ++frame) {
      world.engine().PushKey(platform::Key::Back);
      world.engine().PushTap({300, 200});
      world.Frame();
      if (Node* part = world.Find("Part")) {
        EXPECT_EQ(part->localPosition.x, 300) << "drawn before it started, async " << async;
        EXPECT_EQ(part->GetComponent<LaysOutAtStart>()->backPresses, 0)
            << "the old screen's key reached the new one, async " << async;
      }
    }
    ASSERT_NE(world.Find("Part"), nullptr);
    world.Key(platform::Key::Back);
    EXPECT_EQ(world.Find("Part")->GetComponent<LaysOutAtStart>()->backPresses, 1) << async;
  }
}

namespace {
// Makes every image ready slowly, and writes down each one with when it began and ended and how
// many were being made at once.
class TimedRenderer : public NullRenderer {
 public:
  struct Made {
    std::string file;
    std::chrono::steady_clock::time_point began, ended;
  };
  void Preload(const Sprite& sprite) override {
    Made made{sprite.file.string(), std::chrono::steady_clock::now(), {}};
    const int together = ++atOnce_;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    --atOnce_;
    made.ended = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    mostAtOnce = std::max(mostAtOnce, together);
    made_.push_back(std::move(made));
  }
  std::vector<Made> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(made_, {});
  }
  int mostAtOnce = 0;

 private:
  std::mutex mutex_;
  std::atomic<int> atOnce_{0};
  std::vector<Made> made_;
};

struct PrefetchWorld {
  TimedRenderer* renderer = nullptr;
  std::unique_ptr<Engine> engine;
  PrefetchWorld() {
    EngineConfig config;
    config.assetRoot = TAIXIU_ASSET_DIR;
    auto timed = std::make_unique<TimedRenderer>();
    renderer = timed.get();
    config.renderer = std::move(timed);
    UseNullBackends(config);
    engine = std::make_unique<Engine>(std::move(config));
    engine->scenes().Register("Start", {[](Node* root) { root->AddChild("Old"); }});
    engine->scenes().Register("Lobby", {[](Node* root) { root->AddChild("New"); }, {"GUI"}});
    engine->scenes().SwitchNow("Start");
  }
  // Loads the lobby as a run on virtual time does, frame by frame; true when it arrived.
  bool LoadLobby() {
    auto op = engine->scenes().LoadSceneAsync("Lobby");
    for (int frame = 0; frame < 3 && !op->isDone(); ++frame) {
      engine->scenes().FinishDecoding();
      engine->Tick(1.f / 60);
    }
    return op->isDone() && engine->scenes().activeScene() == "Lobby";
  }
  size_t SheetSize() { return engine->resources().LoadSheet("GUI")->sprites.size(); }
};

std::set<std::string> Files(const std::vector<TimedRenderer::Made>& made) {
  std::set<std::string> files;
  for (const auto& m : made) files.insert(m.file);
  return files;
}
}  // namespace

TEST(SceneLoad, APrefetchMakesEveryImageOnceOnSeveralThreadsAndTheLoadWaitsForIt) {
  PrefetchWorld world;
  world.engine->scenes().SetPrefetchAllowed(true);
  world.engine->scenes().Prefetch("Lobby");
  world.engine->scenes().Prefetch("Lobby");  // a second ask while the first works is no more
  world.engine->scenes().Prefetch("Nowhere");
  ASSERT_TRUE(world.LoadLobby());
  EXPECT_NE(world.engine->sceneRoot()->Find("New"), nullptr);
  const std::vector<TimedRenderer::Made> made = world.renderer->Take();
  const size_t images = world.SheetSize();
  ASSERT_GT(images, 8u);
  // The prefetch made each once; the load asked again for each (and found them made, as the
  // window's raster folder answers), but never while the prefetch was still at work.
  ASSERT_EQ(made.size(), 2 * images);
  auto prefetched = std::vector(made.begin(), made.begin() + static_cast<long>(images));
  auto loaded = std::vector(made.begin() + static_cast<long>(images), made.end());
  EXPECT_EQ(Files(prefetched).size(), images);
  EXPECT_EQ(Files(loaded), Files(prefetched));
  auto lastPrefetched = prefetched.front().ended;
  for (const auto& m : prefetched) lastPrefetched = std::max(lastPrefetched, m.ended);
  for (const auto& m : loaded) EXPECT_GE(m.began, lastPrefetched) << m.file;
  if (std::thread::hardware_concurrency() > 1) {
    EXPECT_GT(world.renderer->mostAtOnce, 1);
  }
}

TEST(SceneLoad, WhereNotAllowedAPrefetchMakesNothingAndTheLoadMakesEveryImage) {
  PrefetchWorld world;
  world.engine->scenes().Prefetch("Lobby");
  EXPECT_TRUE(world.renderer->Take().empty()) << "runs on virtual time make nothing ahead";
  ASSERT_TRUE(world.LoadLobby());
  const std::vector<TimedRenderer::Made> made = world.renderer->Take();
  EXPECT_EQ(made.size(), world.SheetSize());
  EXPECT_EQ(Files(made).size(), world.SheetSize());
}

// The cost of one frame (Tick and Draw) of the demonstration screen, drawn by SDL's software
// renderer into memory at 1280x720: the work of a headless run, and the floor under a window's.
#include <benchmark/benchmark.h>

#include "SoftwareEngine.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"
#include "tools/showcase/DemoScene.h"

namespace {

void DemoFrame(benchmark::State& state) {
  platform::sdl::SdlLibraries libraries(0);
  platform::sdl::SoftwareTarget target(1280, 720);
  if (!libraries.ok() || !target.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  const std::unique_ptr<platform::Engine> owned = MakeSoftwareEngine(target);
  platform::Engine& engine = *owned;
  Showcase::DemoScene::Register(engine.scenes());
  engine.scenes().SwitchNow(Showcase::DemoScene::kName);
  // Two seconds first, so every image and label has been rasterised once.
  for (int i = 0; i < 120; ++i) {
    engine.Tick(1.f / 60.f);
    engine.Draw();
  }
  for (auto _ : state) {
    engine.Tick(1.f / 60.f);
    engine.Draw();
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(DemoFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

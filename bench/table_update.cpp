// One frame of the table's update without drawing, at 60 frames a second, averaged over whole
// games: the bot at the human seat and the computer seats bet, the bowl shakes and opens, chips
// fly and are paid. This is the engine's own work per frame plus the game's, as a window pays it
// before it draws.
#include <benchmark/benchmark.h>

#include <memory>

#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/PrefsStore.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullBackends.h"

namespace {

constexpr float kFrame = 1.f / 60;

std::unique_ptr<platform::Engine> OpenTable() {
  platform::EngineConfig config;
  config.assetRoot = TAIXIU_ASSET_DIR;
  config.seed = 5;
  platform::UseNullBackends(config);
  auto engine = std::make_unique<platform::Engine>(std::move(config));
  Core::Model::LaunchOptions::autoplay() = true;
  Core::Model::LaunchOptions::headless() = true;
  Scenes::RegisterDiskShakeScene(engine->scenes());
  Brivane::Core::Profile::PlayerProfile::LoadOrCreate(0);
  Protocol::LoginResult::ResetGold(1'000'000'000);
  engine->scenes().SwitchNow("DiskShakeScene");
  return engine;
}

void TableUpdate(benchmark::State& state) {
  auto engine = OpenTable();
  if (!Core::View::SceneBase::Instance()) {
    state.SkipWithError("the table screen did not open");
    return;
  }
  // From the first betting window on, so that every phase of a game is in the average.
  for (int i = 0; i < 60 * 60 && !Brivane::Config::GameStatic::isStartGame(); ++i)
    engine->Tick(kFrame);
  for (auto _ : state) {
    engine->scenes().FinishDecoding();
    engine->Tick(kFrame);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(TableUpdate)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_MAIN();

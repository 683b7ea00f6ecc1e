// The advertising layer's cost on the main thread: building the lobby with its banner, rewarded ad
// and placement set-up, and one free-gold view from the press to the saved reward, the video
// counted as watched at once (no presenter).
#include <benchmark/benchmark.h>

#include <memory>

#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/Model/LaunchOptions.h"
#include "Lobby/LobbyScene.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/PrefsStore.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/ads/DesktopAds.h"
#include "platform/headless/NullBackends.h"

namespace {

constexpr float kFrame = 1.f / 60;

std::unique_ptr<platform::Engine> MakeEngine() {
  platform::EngineConfig config;
  config.assetRoot = TAIXIU_ASSET_DIR;
  platform::UseNullBackends(config);
  auto engine = std::make_unique<platform::Engine>(std::move(config));
  Core::Model::LaunchOptions::headless() = true;
  Scenes::RegisterAll(engine->scenes());
  Brivane::Core::Profile::PlayerProfile::LoadOrCreate(0);
  return engine;
}

SourthCard::Lobby::LobbyScene* Lobby(platform::Engine& engine) {
  platform::Node* node = engine.Find("LobbyScene");
  return node ? node->GetComponent<SourthCard::Lobby::LobbyScene>() : nullptr;
}

void LobbyWithAds(benchmark::State& state) {
  auto engine = MakeEngine();
  for (auto _ : state) {
    engine->scenes().SwitchNow("LobbyScene");
    engine->Tick(kFrame);
  }
}

void FreeGoldView(benchmark::State& state) {
  auto engine = MakeEngine();
  engine->scenes().SwitchNow("LobbyScene");
  engine->Tick(kFrame);
  // The video is watched at once: what is measured is the layer and the payment, not a countdown.
  platform::ads::DesktopAds::Current().SetVideoPresenter(nullptr);
  SourthCard::Lobby::LobbyScene* lobby = Lobby(*engine);
  if (!lobby) {
    state.SkipWithError("the lobby did not open");
    return;
  }
  const int64_t start = Protocol::LoginResult::gold();
  for (auto _ : state) {
    lobby->OnMissionClick();
    for (int frame = 0; frame < 3; ++frame) engine->Tick(kFrame);
  }
  const int64_t paid = Protocol::LoginResult::gold() - start;
  if (paid != 2000 * static_cast<int64_t>(state.iterations()))
    state.SkipWithError("a view did not pay exactly once");
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(LobbyWithAds)->Unit(benchmark::kMillisecond);
BENCHMARK(FreeGoldView)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

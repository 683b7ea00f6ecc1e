// One frame of the Tai Xiu table at the busiest moment of the betting window: all seven seats
// have just bet ten chips each, so seventy chips fly from the seats to the doors at once while
// the clock runs and the doors add up their amounts. Drawn by SDL's software renderer into
// memory at 1280x720. "TableLogic" times the update alone, "TableFrame" the update and the draw.
// "TableAgainstFloor" times each frame of five rushes on its own, records the same frames' draw
// lists in a second, identical run, and has the floor (BareSdlFloor: bare SDL calls, everything
// rasterised beforehand) draw them on the same target; it reports the median, mean and worst
// frame against the floor's. "TableFrameWithBanner" and "TableFrameUnderAdvert" are "TableFrame"
// with the house banner loaded, and with the house advert shown over the table, which still runs
// and draws behind it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

#include "BareSdlFloor.h"
#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/View/SceneBase.h"
#include "Popups/HouseAdvert.h"
#include "Popups/HouseBanner.h"
#include "Protocol/LoginResult.h"
#include "RecordingRenderer.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "SoftwareEngine.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

namespace {

using Brivane::Config::GameStatic;
using TaiXiu::Game::GameTaiXiu;

constexpr float kFrame = 1.f / 60;
constexpr int kChipsPerSeat = 10;
// A chip flies for 0.7 s: the frames measured per table, all while every chip is in the air.
constexpr int kFramesInFlight = 40;

class BusyTable {
 public:
  explicit BusyTable(platform::sdl::SoftwareTarget& target,
                     RecordingRenderer** recorder = nullptr) {
    engine_ = MakeSoftwareEngine(target, 11, recorder);
    Protocol::LoginResult::gold() = 1'000'000'000;
    Core::Model::LaunchOptions::tier() = 5;
    Scenes::RegisterDiskShakeScene(engine_->scenes());
    engine_->scenes().SwitchNow("DiskShakeScene");
    game_ = dynamic_cast<GameTaiXiu*>(Core::View::SceneBase::Instance());
  }

  bool ok() const { return game_ != nullptr; }

  // What lies over the table while it is measured.
  enum class Cover { Nothing, Banner, Advert };
  void Put(Cover cover) {
    if (cover == Cover::Banner) Brivane::Popups::HouseBanner::Current()->Load();
    if (cover == Cover::Advert) {
      auto* advert = Brivane::Popups::HouseAdvert::Current();
      advert->countdownSeconds = 3600;  // counting down through every measured frame
      advert->Show({});
    }
  }

  // Runs to the betting window, then every seat bets its chips at once.
  bool StartRush() {
    for (int i = 0; i < 60 * 30 && !GameStatic::isStartGame(); ++i) Frame(false);
    if (!GameStatic::isStartGame()) return false;
    for (int i = 0; i < 30; ++i) Frame(true);  // every picture and text drawn once
    GameStatic::goldMeBet() = 1000;
    GameStatic::chipNameMeBet() = "CHIP_2";
    for (int k = 0; k < static_cast<int>(game_->listPlayer.size()); ++k) {
      TaiXiu::Game::PlayerTaiXiu* seat = game_->Seat(k);
      if (!seat) continue;
      for (int c = 0; c < kChipsPerSeat; ++c) {
        if (k == 0) {
          seat->MeBet(game_->arrDoorBet[static_cast<size_t>(c * 3 % game_->arrDoorBet.size())]);
        } else {
          seat->SetGold(1'000'000'000);
          seat->Bet();
        }
      }
    }
    return true;
  }

  void Frame(bool draw) {
    engine_->Tick(kFrame);
    if (draw) engine_->Draw();
  }

 private:
  std::unique_ptr<platform::Engine> engine_;
  GameTaiXiu* game_ = nullptr;
};

void RunBusyTable(benchmark::State& state, bool draw,
                  BusyTable::Cover cover = BusyTable::Cover::Nothing) {
  platform::sdl::SdlLibraries libraries(0);
  platform::sdl::SoftwareTarget target(1280, 720);
  if (!libraries.ok() || !target.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  std::unique_ptr<BusyTable> table;
  int framesLeft = 0;
  for (auto _ : state) {
    if (framesLeft == 0) {
      state.PauseTiming();
      table.reset();
      table = std::make_unique<BusyTable>(target);
      if (table->ok()) table->Put(cover);
      if (!table->ok() || !table->StartRush()) {
        state.SkipWithError("the table did not reach its betting window");
        break;
      }
      framesLeft = kFramesInFlight;
      state.ResumeTiming();
    }
    table->Frame(draw);
    --framesLeft;
  }
  state.SetItemsProcessed(state.iterations());
}

void TableLogic(benchmark::State& state) { RunBusyTable(state, false); }
void TableFrame(benchmark::State& state) { RunBusyTable(state, true); }
void TableFrameWithBanner(benchmark::State& state) {
  RunBusyTable(state, true, BusyTable::Cover::Banner);
}
void TableFrameUnderAdvert(benchmark::State& state) {
  RunBusyTable(state, true, BusyTable::Cover::Advert);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
double Mean(const std::vector<double>& v) {
  return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

void TableAgainstFloor(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kRushes = 5;
  platform::sdl::SdlLibraries libraries(0);
  platform::sdl::SoftwareTarget target(1280, 720);
  if (!libraries.ok() || !target.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) {
    std::vector<double> game, floorTimes;
    std::vector<RecordedFrame> frames;
    for (int rush = 0; rush < kRushes; ++rush) {
      {
        BusyTable table(target);
        if (!table.StartRush()) {
          state.SkipWithError("the table did not reach its betting window");
          return;
        }
        for (int f = 0; f < kFramesInFlight; ++f) {
          const auto t0 = Clock::now();
          table.Frame(true);
          game.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
      }
      RecordingRenderer* recorder = nullptr;
      BusyTable twin(target, &recorder);
      recorder->recording = false;
      twin.StartRush();
      recorder->recording = true;
      for (int f = 0; f < kFramesInFlight; ++f) twin.Frame(true);
      frames.insert(frames.end(), recorder->frames().begin(), recorder->frames().end());
    }
    BareSdlFloor floor(target.renderer(), std::string(TAIXIU_ASSET_DIR) + "/fonts");
    floor.Prepare(frames);
    for (const RecordedFrame& frame : frames) {
      const auto t0 = Clock::now();
      floor.Draw(frame);
      floorTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    const double median = Median(game), floorMedian = Median(floorTimes);
    state.counters["game_median_ms"] = median;
    state.counters["game_mean_ms"] = Mean(game);
    state.counters["game_worst_ms"] = *std::max_element(game.begin(), game.end());
    state.counters["floor_median_ms"] = floorMedian;
    state.counters["floor_mean_ms"] = Mean(floorTimes);
    state.counters["median_x_floor"] = median / floorMedian;
    state.counters["mean_x_floor"] = Mean(game) / Mean(floorTimes);
    state.counters["worst_x_median"] = *std::max_element(game.begin(), game.end()) / median;
  }
}

}  // namespace

BENCHMARK(TableLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(TableFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(TableFrameWithBanner)->Unit(benchmark::kMillisecond);
BENCHMARK(TableFrameUnderAdvert)->Unit(benchmark::kMillisecond);
BENCHMARK(TableAgainstFloor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

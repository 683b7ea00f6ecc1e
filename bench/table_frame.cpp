// One frame of the Tai Xiu table at the busiest moment of the betting window: all seven seats
// have just bet ten chips each, so seventy chips fly from the seats to the doors at once while
// the clock runs and the doors add up their amounts. Drawn by SDL's software renderer into
// memory at 1280x720. "TableLogic" times the update alone, "TableFrame" the update and the draw.
// "TableAgainstFloor" records the draw lists of a rush in one run, times each frame of an
// identical run on its own, and then has the floor (BareSdlFloor: bare SDL calls, everything
// rasterised beforehand) draw the same frames on the same target; over five rushes it reports the
// median, mean and worst frame against the floor's, both in wall time and in the processor time
// of the drawing thread (the latter holds still on a machine that other work keeps busy).
// "TableBetweenGames" draws the table as the window does, only what changed, from the end of one
// game's betting to the start of the next, and reports the processor time a second of that costs at
// 60 frames a second.
// "TableFrameWithBanner" and "TableFrameUnderAdvert" are "TableFrame" with the house banner
// loaded, and with the house advert shown over the table, which still runs and draws behind it.
// "TableStates" measures against the floor as "TableAgainstFloor" does the states a visit reaches:
// the rush on a fresh table (0), after 100 (1) and 1,000 games (2) with their road, under the
// house advert (3), and the reveal after the betting window closes (4), with the calls per frame
// that reach the renderer's drawing.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <string>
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
#include "TaiXiu/Stats/RoadStrip.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Random.h"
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

// SDL's libraries and a 1280x720 software target, for one benchmark.
struct Stage {
  platform::sdl::SdlLibraries libraries{0};
  platform::sdl::SoftwareTarget target{1280, 720};
  // False, with the benchmark skipped, where there is no software renderer.
  bool Ready(benchmark::State& state) {
    if (libraries.ok() && target.ok()) return true;
    state.SkipWithError("no software renderer");
    return false;
  }
};

class BusyTable {
 public:
  explicit BusyTable(platform::sdl::SoftwareTarget& target,
                     RecordingRenderer** recorder = nullptr) {
    engine_ = MakeSoftwareEngine(target, 11, recorder);
    Protocol::LoginResult::ResetGold(1'000'000'000);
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

  // Games straight onto the road, as a long visit leaves it.
  void PlayToRoad(int games) {
    for (int i = 0; i < games; ++i)
      game_->roadStrip->Add(platform::Random::Range(1, 6), platform::Random::Range(1, 6),
                            platform::Random::Range(1, 6));
  }

  // Runs through a betting window, drawing it, to the moment it closes.
  bool RunToReveal() {
    for (int i = 0; i < 60 * 30 && !GameStatic::isStartGame(); ++i) Frame(false);
    for (int i = 0; i < 60 * 30 && GameStatic::isStartGame(); ++i) Frame(true);
    return !GameStatic::isStartGame();
  }

  platform::sdl::SdlRenderer& renderer() {
    return dynamic_cast<platform::sdl::SdlRenderer&>(engine_->renderer());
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
  Stage stage;
  if (!stage.Ready(state)) return;
  platform::sdl::SoftwareTarget& target = stage.target;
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

// Milliseconds of processor time this thread has used.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A frame's cost, measured on the wall clock and in this thread's processor time.
struct FrameCost {
  std::vector<double> wall, cpu;
  template <class Draw>
  void Time(Draw&& draw) {
    const double c0 = ThreadCpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    draw();
    wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    cpu.push_back(ThreadCpuMs() - c0);
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
double Mean(const std::vector<double>& v) {
  return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

// Sets the counters of one clock's figures: "" for the wall clock, "cpu_" for processor time.
void Report(benchmark::State& state, const std::string& prefix, const std::vector<double>& game,
            const std::vector<double>& floor) {
  const double median = Median(game), worst = *std::max_element(game.begin(), game.end());
  state.counters[prefix + "game_median_ms"] = median;
  state.counters[prefix + "game_mean_ms"] = Mean(game);
  state.counters[prefix + "game_worst_ms"] = worst;
  state.counters[prefix + "floor_median_ms"] = Median(floor);
  state.counters[prefix + "floor_mean_ms"] = Mean(floor);
  state.counters[prefix + "median_x_floor"] = median / Median(floor);
  state.counters[prefix + "mean_x_floor"] = Mean(game) / Mean(floor);
  state.counters[prefix + "worst_x_median"] = worst / median;
  // Which frame of a rush the worst one was (0: the frame of the bets), to find what stalls.
  state.counters[prefix + "worst_frame_of_rush"] = static_cast<double>(
      (std::max_element(game.begin(), game.end()) - game.begin()) % kFramesInFlight);
  std::vector<double> second;
  for (size_t i = 0; i < game.size(); ++i)
    if (i % kFramesInFlight != 0) second.push_back(game[i]);
  // The worst frame after the frame of the bets.
  if (!second.empty())
    state.counters[prefix + "worst_after_bets_x_median"] =
        *std::max_element(second.begin(), second.end()) / median;
}

void TableAgainstFloor(benchmark::State& state) {
  constexpr int kRushes = 5;
  Stage stage;
  if (!stage.Ready(state)) return;
  platform::sdl::SoftwareTarget& target = stage.target;
  for (auto _ : state) {
    FrameCost game, floorCost;
    BareSdlFloor floor(target.renderer(), std::string(TAIXIU_ASSET_DIR) + "/fonts");
    for (int rush = 0; rush < kRushes; ++rush) {
      RecordingRenderer* recorder = nullptr;
      BusyTable twin(target, &recorder);
      recorder->recording = false;
      if (!twin.StartRush()) {
        state.SkipWithError("the table did not reach its betting window");
        return;
      }
      recorder->recording = true;
      for (int f = 0; f < kFramesInFlight; ++f) twin.Frame(true);
      const std::vector<RecordedFrame> frames = recorder->frames();
      floor.Prepare(frames);
      // The game's rush and then the floor's drawing of the same frames, one after the other for
      // each rush, so that both meet much the same load from the rest of the machine.
      BusyTable table(target);
      table.StartRush();
      for (int f = 0; f < kFramesInFlight; ++f) game.Time([&] { table.Frame(true); });
      for (const RecordedFrame& frame : frames) floorCost.Time([&] { floor.Draw(frame); });
    }
    Report(state, "", game.wall, floorCost.wall);
    Report(state, "cpu_", game.cpu, floorCost.cpu);
  }
}

// Brings a table to the state measured (see "TableStates" above).
bool Prepare(BusyTable& table, int64_t which) {
  if (which == 1) table.PlayToRoad(100);
  if (which == 2) table.PlayToRoad(1000);
  if (which == 3) table.Put(BusyTable::Cover::Advert);
  return which == 4 ? table.RunToReveal() : table.StartRush();
}

void TableStates(benchmark::State& state) {
  constexpr int kRuns = 5;
  Stage stage;
  if (!stage.Ready(state)) return;
  platform::sdl::SoftwareTarget& target = stage.target;
  for (auto _ : state) {
    FrameCost game, floorCost;
    std::vector<double> items, listed;
    BareSdlFloor floor(target.renderer(), std::string(TAIXIU_ASSET_DIR) + "/fonts");
    for (int run = 0; run < kRuns; ++run) {
      RecordingRenderer* recorder = nullptr;
      BusyTable twin(target, &recorder);
      recorder->recording = false;
      if (!twin.ok() || !Prepare(twin, state.range(0))) {
        state.SkipWithError("the table did not reach the state measured");
        return;
      }
      recorder->recording = true;
      for (int f = 0; f < kFramesInFlight; ++f) twin.Frame(true);
      const std::vector<RecordedFrame> frames = recorder->frames();
      for (const RecordedFrame& frame : frames) listed.push_back(static_cast<double>(frame.size()));
      floor.Prepare(frames);
      BusyTable table(target);
      Prepare(table, state.range(0));
      for (int f = 0; f < kFramesInFlight; ++f) {
        game.Time([&] { table.Frame(true); });
        items.push_back(static_cast<double>(table.renderer().frameItems()));
      }
      for (const RecordedFrame& frame : frames) floorCost.Time([&] { floor.Draw(frame); });
    }
    Report(state, "", game.wall, floorCost.wall);
    Report(state, "cpu_", game.cpu, floorCost.cpu);
    state.counters["items_per_frame"] = Mean(items);
    // What the draw list handed on, a kept picture's calls included.
    state.counters["listed_per_frame"] = Mean(listed);
  }
}

void TableBetweenGames(benchmark::State& state) {
  Stage stage;
  if (!stage.Ready(state)) return;
  platform::sdl::SoftwareTarget& target = stage.target;
  for (auto _ : state) {
    BusyTable table(target);
    table.renderer().SetRedrawOnlyChanges(true);
    table.renderer().SetRedrawOnlyDamage(true);
    int frames = 0;
    for (; frames < 60 * 60 && !GameStatic::isStartGame(); ++frames) table.Frame(true);
    for (; frames < 60 * 60 && GameStatic::isStartGame(); ++frames) table.Frame(true);
    FrameCost between;
    int drawn = 0;
    for (; frames < 60 * 120 && !GameStatic::isStartGame(); ++frames) {
      between.Time([&] { table.Frame(true); });
      drawn += table.renderer().frameChanged() ? 1 : 0;
    }
    if (between.cpu.empty() || !GameStatic::isStartGame()) {
      state.SkipWithError("the table did not play a whole game");
      return;
    }
    const double seconds = static_cast<double>(between.cpu.size()) / 60;
    state.counters["seconds"] = seconds;
    state.counters["drawn_frames_per_s"] = drawn / seconds;
    state.counters["cpu_mean_ms"] = Mean(between.cpu);
    state.counters["cpu_percent_at_60fps"] = Mean(between.cpu) * 60 / 10;
  }
}

}  // namespace

BENCHMARK(TableLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(TableFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(TableFrameWithBanner)->Unit(benchmark::kMillisecond);
BENCHMARK(TableFrameUnderAdvert)->Unit(benchmark::kMillisecond);
BENCHMARK(TableAgainstFloor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TableStates)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TableBetweenGames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

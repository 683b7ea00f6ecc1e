// Games of the table played as `taixiu --sim` plays them: headless at full speed, a bot at the
// human seat, the gold ledger checking every settlement. "games/s" is the figure to watch; each
// run also pays for opening the table once. SimGames steps straight to the frames in which
// something is due, as --sim does; SimGamesEveryFrame runs every frame of the same games.
#include <benchmark/benchmark.h>

#include "app/SimulationEntry.h"

namespace {

constexpr uint64_t kSeed = 3;

void Simulate(benchmark::State& state, SimulationSteps steps) {
  const long games = state.range(0);
  long ticks = 0;
  for (auto _ : state) {
    const TableSimulation run = SimulateTable(games, kSeed, TAIXIU_ASSET_DIR, steps);
    if (!run.failure.empty() || run.violations != 0 || run.games != games) {
      state.SkipWithError("the simulation did not play its games by the rules");
      break;
    }
    benchmark::DoNotOptimize(run.tableSeconds);
    ticks = run.ticks;
  }
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(games) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["ticks/game"] = static_cast<double>(ticks) / static_cast<double>(games);
}

void SimGames(benchmark::State& state) { Simulate(state, SimulationSteps::ToNextDue); }
void SimGamesEveryFrame(benchmark::State& state) { Simulate(state, SimulationSteps::EveryFrame); }

}  // namespace

BENCHMARK(SimGames)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SimGamesEveryFrame)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();

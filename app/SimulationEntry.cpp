#include "app/SimulationEntry.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "TaiXiu/Chips/AllButtonChips.h"
#include "TaiXiu/Chips/BetControls.h"
#include "TaiXiu/Games/DoorOdds.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Games/GoldLedger.h"
#include "TaiXiu/Object/DoorBet.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "TaiXiu/Object/KeepUpright.h"
#include "TaiXiu/Player/BotTaiXiu.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "TaiXiu/Player/SeatAnchor.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullBackends.h"

namespace {

using TaiXiu::Game::DoorOdds;
using TaiXiu::Game::DoorUtil;
using TaiXiu::Game::GameTaiXiu;
using TaiXiu::Game::GoldLedger;

// Frames of a quarter of a second keep every step of a game on its own frame and run a game in a
// few hundred frames. A binary fraction of a second adds up without rounding, so a step over
// several frames keeps exactly the clock of one frame at a time.
constexpr float kFrameSeconds = 0.25f;
// The longest step over frames in which nothing is due: a table that waits for nothing stops.
constexpr long kMostFramesAtOnce = 240;
// The bot at the human seat starts rich enough to bet through any number of games.
constexpr int64_t kBotGold = 1'000'000'000;
// No game lasts a minute of table time; more than that means the table stopped.
constexpr double kSecondsPerGameLimit = 60;
// A door's return further than this many standard errors from its exact odds is no longer
// chance: over 29 doors a fair table goes that far about once in five thousand runs.
constexpr double kDeviationLimit = 4.5;

std::string DoorName(int door) {
  if (door == DoorUtil::kBig) return "big";
  if (door == DoorUtil::kSmall) return "small";
  if (door == DoorUtil::kAnyTriple) return "any triple";
  if (door >= 1 && door <= 6) return "triple " + std::to_string(door);
  if (door >= 9 && door <= 22) return "total " + std::to_string(door - 5);
  return "face " + std::to_string(door - 22);
}

GameTaiXiu* CurrentTable() { return dynamic_cast<GameTaiXiu*>(Core::View::SceneBase::Instance()); }

// The table's parts that update every frame, and why their frames may be stepped over when nothing
// is due: the doors turn their lights, the frames inside them stay square and the labels shrink
// to fit (the look only), the seats keep to the screen's edges (from its size, which a run
// without a window never changes), the controller, the chip selector and the bet controls read
// keys that nobody presses here (and dim themselves, the look only). The bot at the human seat says
// itself when its next bet is due.
bool UpdateMayWait(const platform::Component& c) {
  return dynamic_cast<const TaiXiu::Game::DoorBet*>(&c) ||
         dynamic_cast<const Core::UI::ShrinkToFit*>(&c) ||
         dynamic_cast<const TaiXiu::Game::SeatAnchor*>(&c) ||
         dynamic_cast<const TaiXiu::Game::KeepUpright*>(&c) ||
         dynamic_cast<const GameTaiXiu*>(&c) ||
         dynamic_cast<const TaiXiu::Chips::AllButtonChips*>(&c) ||
         dynamic_cast<const TaiXiu::Chips::BetControls*>(&c);
}

void Add(TableSimulation& run, const GoldLedger& ledger) {
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) {
    const auto& from = ledger.doors()[static_cast<size_t>(d)];
    auto& to = run.doors[static_cast<size_t>(d)];
    to.stakes += from.stakes;
    to.payouts += from.payouts;
    to.bets += from.bets;
    to.gameStakeSquares += from.gameStakeSquares;
  }
  run.games += ledger.games();
  run.violations += ledger.violations();
  run.problems.insert(run.problems.end(), ledger.problems().begin(), ledger.problems().end());
}

double ReturnPercent(const GoldLedger::DoorTotals& t) {
  return t.stakes > 0 ? 100.0 * static_cast<double>(t.payouts) / static_cast<double>(t.stakes) : 0;
}

void PrintLine(const std::string& name, const GoldLedger::DoorTotals& t) {
  std::printf("%-13s bets %8lld  stakes %16lld  payouts %16lld  return %7.2f%%", name.c_str(),
              static_cast<long long>(t.bets), static_cast<long long>(t.stakes),
              static_cast<long long>(t.payouts), ReturnPercent(t));
}

}  // namespace

TableSimulation SimulateTable(long games, uint64_t seed, const std::filesystem::path& assets,
                              SimulationSteps steps) {
  using Brivane::Config::GameConfig;
  TableSimulation run;
  platform::EngineConfig config;
  config.assetRoot = assets;
  config.seed = seed;
  platform::UseNullBackends(config);
  platform::Engine engine(std::move(config));
  engine.LetUpdatesWait(UpdateMayWait);
  // Nothing is drawn: the look need not be kept. Frame by frame, the run keeps it, and plays
  // the same games.
  engine.LeaveOutUpdatesThatWait(steps == SimulationSteps::ToNextDue);
  Core::Model::LaunchOptions::autoplay() = true;
  Core::Model::LaunchOptions::headless() = true;
  // The table alone: a player who goes broke comes straight back to a new table.
  Scenes::RegisterDiskShakeScene(engine.scenes());
  Brivane::Core::Profile::PlayerProfile::LoadOrCreate(0);
  Protocol::LoginResult::ResetGold(kBotGold);
  engine.scenes().SwitchNow(GameConfig::GameScene);

  run.sessions = 1;
  GameTaiXiu* table = CurrentTable();
  if (!table) {
    run.failure = "the table screen did not open";
    return run;
  }
  auto ledger = std::make_unique<GoldLedger>(table);
  const double limit = kSecondsPerGameLimit * static_cast<double>(games) + 60;
  while (run.games + ledger->games() < games) {
    engine.scenes().FinishDecoding();
    if (steps == SimulationSteps::EveryFrame)
      engine.Tick(kFrameSeconds);
    else
      engine.TickToNextDue(kFrameSeconds, kMostFramesAtOnce);
    ++run.ticks;
    GameTaiXiu* now = CurrentTable();
    // A table nobody listens to is a new one, even where it took the old one's place in memory.
    if (now && (now != table || now->_callbackSettled.subscribers() == 0)) {
      // The human seat went broke and the table opened again: a new session with new gold.
      Add(run, *ledger);
      table = now;
      ++run.sessions;
      Protocol::LoginResult::ResetGold(kBotGold);
      table->PlayerInfoUpdate();
      ledger = std::make_unique<GoldLedger>(table);
    }
    if (now) ledger->Poll();
    if (engine.time() > limit) {
      run.failure =
          "the table stopped after " + std::to_string(run.games + ledger->games()) + " games";
      return run;
    }
  }
  Add(run, *ledger);
  run.tableSeconds = engine.time();
  for (size_t k = 0; k < table->listPlayer.size(); ++k)
    if (const auto* seat = table->Seat(static_cast<int>(k))) run.seatGold.push_back(seat->Gold());
  return run;
}

int RunTableSimulation(long games, uint64_t seed) {
  const auto started = std::chrono::steady_clock::now();
  // The table's play-by-play lines would bury the report; errors still show.
  platform::Log::SetDebugEnabled(false);
  const TableSimulation run = SimulateTable(games, seed, platform::Resources::DefaultRoot(nullptr));
  for (const auto& problem : run.problems) std::fprintf(stderr, "%s\n", problem.c_str());
  if (!run.failure.empty()) {
    std::fprintf(stderr, "sim: %s\n", run.failure.c_str());
    return 1;
  }

  GoldLedger::DoorTotals all;
  double widest = 0;
  int widestDoor = 0;
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) {
    const GoldLedger::DoorTotals& t = run.doors[static_cast<size_t>(d)];
    const double deviation = DoorOdds::Deviation(d, t.stakes, t.payouts, t.gameStakeSquares);
    std::string name = d < 10 ? " " : "";
    name += std::to_string(d);
    name += ' ';
    name += DoorName(d);
    PrintLine(name, t);
    std::printf("  exact %7.2f%%  %+5.1f se\n", 100.0 * DoorOdds::ExactReturn(d), deviation);
    if (std::abs(deviation) > std::abs(widest)) {
      widest = deviation;
      widestDoor = d;
    }
    all.stakes += t.stakes;
    all.payouts += t.payouts;
    all.bets += t.bets;
  }
  PrintLine("all doors", all);
  std::printf("\n");
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("games %ld, table sessions %ld, table time %.0f s, run time %.2f s, seed %llu\n",
              run.games, run.sessions, run.tableSeconds, seconds,
              static_cast<unsigned long long>(seed));
  std::printf("gold rule (new = old - stakes + payouts, never below 0): %s (%ld violations)\n",
              run.violations == 0 ? "held" : "BROKEN", run.violations);
  const bool fair = std::abs(widest) <= kDeviationLimit;
  std::printf("returns against the exact odds: %s (widest: door %d, %+.1f standard errors)\n",
              fair ? "agree" : "DISAGREE", widestDoor, widest);
  return run.violations == 0 && fair ? 0 : 1;
}

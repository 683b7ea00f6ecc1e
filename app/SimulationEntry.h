#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TaiXiu/Games/GoldLedger.h"
#include "TaiXiu/Object/DoorUtil.h"

// What a run of the table without drawing found: every door's totals, the gold rule's
// violations, and where the table stood at the end.
struct TableSimulation {
  std::array<TaiXiu::Game::GoldLedger::DoorTotals, TaiXiu::Game::DoorUtil::kDoorCount> doors{};
  long games = 0;
  long sessions = 0;
  long violations = 0;
  std::vector<std::string> problems;
  double tableSeconds = 0;
  // The engine's frames that ran as frames; the frames stepped over in one go count once.
  long ticks = 0;
  // Each seat's gold at the end, the human seat's first.
  std::vector<int64_t> seatGold;
  // Empty when the run played all its games.
  std::string failure;
};

// How the simulation moves the table's clock on: a frame of a quarter of a second at a time, or
// straight to the next frame in which something is due. Both play the same games.
enum class SimulationSteps { EveryFrame, ToNextDue };

// Plays `games` games of the table at full speed without drawing, with a bot at the human seat.
TableSimulation SimulateTable(long games, uint64_t seed, const std::filesystem::path& assets,
                              SimulationSteps steps = SimulationSteps::ToNextDue);

// Plays `games` games, prints a summary and returns the program's exit code. The command line's
// --sim comes here.
int RunTableSimulation(long games, uint64_t seed);

#include <gtest/gtest.h>

#include <cstdint>

#include "app/SimulationEntry.h"

namespace {
void ExpectSameGames(const TableSimulation& a, const TableSimulation& b, uint64_t seed) {
  EXPECT_EQ(a.failure, "") << "seed " << seed;
  EXPECT_EQ(b.failure, "") << "seed " << seed;
  EXPECT_EQ(a.games, b.games) << "seed " << seed;
  EXPECT_EQ(a.sessions, b.sessions) << "seed " << seed;
  EXPECT_EQ(a.violations, 0) << "seed " << seed;
  EXPECT_EQ(b.violations, 0) << "seed " << seed;
  EXPECT_EQ(a.tableSeconds, b.tableSeconds) << "seed " << seed;
  EXPECT_EQ(a.seatGold, b.seatGold) << "seed " << seed;
  for (size_t d = 0; d < a.doors.size(); ++d) {
    EXPECT_EQ(a.doors[d].bets, b.doors[d].bets) << "door " << d << ", seed " << seed;
    EXPECT_EQ(a.doors[d].stakes, b.doors[d].stakes) << "door " << d << ", seed " << seed;
    EXPECT_EQ(a.doors[d].payouts, b.doors[d].payouts) << "door " << d << ", seed " << seed;
  }
}
}  // namespace

// Stepping over the frames in which nothing is due plays the very same games: every bet, every
// roll, every seat's gold and the table's clock.
TEST(Simulation, SteppingToWhatIsDuePlaysTheSameGamesAsEveryFrame) {
  for (uint64_t seed : {3u, 11u, 2024u}) {
    const TableSimulation everyFrame =
        SimulateTable(12, seed, TAIXIU_ASSET_DIR, SimulationSteps::EveryFrame);
    const TableSimulation toNextDue =
        SimulateTable(12, seed, TAIXIU_ASSET_DIR, SimulationSteps::ToNextDue);
    EXPECT_GT(everyFrame.doors[0].bets, 0) << "seed " << seed;
    ExpectSameGames(everyFrame, toNextDue, seed);
    // Most frames of a game wait for something, with bets closed and between bets when open:
    // fewer than three in five run as frames.
    EXPECT_LT(toNextDue.ticks * 5, everyFrame.ticks * 3) << "seed " << seed;
  }
}

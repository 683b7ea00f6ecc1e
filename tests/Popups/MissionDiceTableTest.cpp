#include <array>
#include <string>

#include <gtest/gtest.h>

#include "GameCore/Util/WallClock.h"
#include "Popups/DailyMissions.h"
#include "TaiXiu/Games/TableFixture.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "platform/Prefs.h"

namespace {

using Brivane::Popups::DailyMissions;
using Event = DailyMissions::Event;
using TaiXiu::Game::DoorUtil;
using TaiXiu::Game::Round;

class MissionDiceTableTest : public TableFixture {};

// Each game the player's seat is settled in counts as played; a bet on a triple door that the
// dice light counts as a triple won, whichever triple door it was.
TEST_F(MissionDiceTableTest, TheTableCountsThePlayersGamesAndTripleWins) {
  struct Case {
    const char* what;
    int door;  // -1: no bet
    std::array<int, 3> dice;
    int played;
    int triples;
  };
  const Case cases[] = {
      {"no bet", -1, {3, 3, 3}, 0, 0},
      {"big wins", DoorUtil::kBig, {2, 5, 6}, 1, 0},
      {"big loses on a triple", DoorUtil::kBig, {5, 5, 5}, 1, 0},
      {"any triple wins", DoorUtil::kAnyTriple, {4, 4, 4}, 1, 1},
      {"the triple of threes wins", DoorUtil::TripleDoor(3), {3, 3, 3}, 1, 1},
      {"the triple of sixes wins", DoorUtil::TripleDoor(6), {6, 6, 6}, 1, 1},
      {"the triple of twos loses", DoorUtil::TripleDoor(2), {3, 3, 3}, 1, 0},
      {"any triple loses", DoorUtil::kAnyTriple, {1, 2, 3}, 1, 0},
  };
  Core::Util::WallClock::Set(1779278400);  // noon, far from midnight
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Event e : {Event::DiceGame, Event::TripleWin})
      platform::Prefs::DeleteKey(DailyMissions::CountKey(e));
    OpenQuietWindow();
    if (c.door >= 0) {
      ASSERT_TRUE(world->Tap(Chip(1)));
      ASSERT_TRUE(world->Tap(DoorPath(c.door)));
    }
    game->round().SetDice(c.dice[0], c.dice[1], c.dice[2]);
    ASSERT_TRUE(RunUntil([&] { return game->round().settled(); }, 40));
    EXPECT_EQ(DailyMissions::Progress(Event::DiceGame), c.played);
    EXPECT_EQ(DailyMissions::Progress(Event::TripleWin), c.triples);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include "GameCore/Util/WallClock.h"
#include "Popups/DailyMissions.h"
#include "SourthCard/CardTableFixture.h"

namespace {

using Brivane::Popups::DailyMissions;

class MissionCardTableTest : public CardTableFixture {};

// A card game played to its result counts towards the day's card task; dealing alone does not.
TEST_F(MissionCardTableTest, AGamePlayedToTheEndCountsOnce) {
  NewWorld(3, true);
  Core::Util::WallClock::Set(1779278400);
  StoreProfile(5000);
  Open();
  DealAndStart();
  EXPECT_EQ(DailyMissions::Progress(DailyMissions::Event::CardGame), 0);
  ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 900));
  EXPECT_EQ(DailyMissions::Progress(DailyMissions::Event::CardGame), 1);
  EXPECT_EQ(platform::Prefs::GetInt(DailyMissions::CountKey(DailyMissions::Event::CardGame)), 1);
}

}  // namespace

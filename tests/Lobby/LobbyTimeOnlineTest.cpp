/*
 * Checks that a lobby start resets the online-time count behind the gift popup: the counted time
 * goes to zero, the start time is set to now, and the day's key is set to 1. Because these tests
 * read the real clock, they note the time before and after a start and accept whatever the seconds
 * between could have produced.
 */
#include <chrono>
#include <ctime>
#include <set>
#include <string>
#include <variant>

#include "BrivaneCore/Config/GameConfig.h"
#include "GameCore/Util/WallClock.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/PopupGift.h"

namespace lobby_test {
namespace {

using Brivane::Config::GameConfig;
using SourthCard::Popups::PopupGift;

std::time_t Now() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

// The texts "start_time" may hold for a moment between `from` and `to`, both included.
std::set<std::string> StartTimesBetween(std::time_t from, std::time_t to) {
  std::set<std::string> texts;
  // One text per second of the span, since the clock may tick while the lobby loads. A start
  // between 9:05:07 and 9:05:08 on the 18th may be stored as "18:9:5:7" or "18:9:5:8".
  for (std::time_t t = from; t <= to; ++t) {
    std::tm utc{};
    gmtime_r(&t, &utc);
    texts.insert(std::to_string(utc.tm_mday) + ":" + std::to_string(utc.tm_hour) + ":" +
                 std::to_string(utc.tm_min) + ":" + std::to_string(utc.tm_sec));
  }
  return texts;
}

// Uses local time, unlike the start time, which is in UTC. The two ends are enough for a short
// span: it crosses midnight at most once, and on the same day the set holds a single key.
std::set<std::string> DateKeysBetween(std::time_t from, std::time_t to) {
  std::set<std::string> keys;
  for (std::time_t t : {from, to}) {
    std::tm local{};
    localtime_r(&t, &local);
    keys.insert(Core::Util::WallClock::DateKey(local));
  }
  return keys;
}

TEST(LobbyTimeTexts, DatesAreTwoDigitMonthAndDayAndStartTimesHaveNoLeadingZeros) {
  struct Case {
    int year, month, day, hour, minute, second;
    const char* dateKey;
    const char* startTime;
  };
  for (const Case& c : {Case{2025, 12, 18, 9, 5, 7, "12/18/2025", "18:9:5:7"},
                        Case{2026, 1, 5, 0, 0, 0, "01/05/2026", "5:0:0:0"},
                        Case{2031, 10, 31, 23, 59, 59, "10/31/2031", "31:23:59:59"}}) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so December 2025 is 125 and 11.
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    EXPECT_EQ(Core::Util::WallClock::DateKey(tm), c.dateKey);
    EXPECT_EQ(Core::Util::WallClock::StartTimeText(tm), c.startTime);
  }
}

class LobbyTimeOnlineTest : public LobbyTest {
 protected:
  // The three keys as a lobby start leaves them, in memory and in the saved store.
  void ExpectFreshCount(std::time_t from, std::time_t to) {
    EXPECT_EQ(platform::Prefs::GetString(PopupGift::KEY_ONLINE_TIME), "0:0:0");
    EXPECT_TRUE(
        StartTimesBetween(from, to).count(platform::Prefs::GetString(PopupGift::KEY_START_TIME)))
        << platform::Prefs::GetString(PopupGift::KEY_START_TIME);
    // One matching key is enough, because a run across midnight has two candidates and the lobby
    // sets the one for its own moment.
    bool dateKeySet = false;
    for (const std::string& key : DateKeysBetween(from, to))
      dateKeySet = dateKeySet || platform::Prefs::GetInt(key, 0) == 1;
    EXPECT_TRUE(dateKeySet);
    const platform::PrefMap& saved = world.store().Saved();
    auto online = saved.find(PopupGift::KEY_ONLINE_TIME);
    // Must stop here when the key is missing, as the next line dereferences the iterator.
    ASSERT_NE(online, saved.end());
    EXPECT_EQ(std::get<std::string>(online->second), "0:0:0");
    EXPECT_TRUE(saved.count(PopupGift::KEY_START_TIME));
  }
};

TEST_F(LobbyTimeOnlineTest, EveryStartOfTheLobbyRestartsTheCountAlsoOnTheWayBackFromATable) {
  std::time_t from = Now();
  StartLobby(5000);
  ExpectFreshCount(from, Now());

  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  ASSERT_TRUE(RunUntilScene(GameConfig::GameScene, 4));
  // Time passes at the table; the count the gift popup would pay has grown.
  world.Advance(2);
  // The first lobby already set today's key to 1. Without deleting it, the check at the end would
  // pass even if the second lobby set nothing.
  for (const std::string& key : DateKeysBetween(from, Now())) platform::Prefs::DeleteKey(key);
  platform::Prefs::SetString(PopupGift::KEY_ONLINE_TIME, "0:12:40");
  platform::Prefs::SetString(PopupGift::KEY_START_TIME, "1:2:3:4");
  platform::Prefs::Save();

  // Taken anew so that the start time of the first lobby no longer counts as a match.
  from = Now();
  ASSERT_NE(Core::View::SceneBase::Instance(), nullptr);
  Core::View::SceneBase::Instance()->LoadScene();  // the table's way back to the lobby
  ASSERT_TRUE(RunUntilScene(GameConfig::LobbyScene, 5));
  world.Frame();
  LobbyScene* second = Lobby();
  ASSERT_NE(second, nullptr);
  // The shared instance must have moved from the table to the new lobby.
  EXPECT_EQ(Core::View::SceneBase::Instance(), second);
  ExpectFreshCount(from, Now());
}

}  // namespace
}  // namespace lobby_test

/*
 * Keeps a count and a paid mark for each event in Prefs and works out from them what can be
 * claimed. Record, Progress and Claimed each run BeginDay first, so a stale day is wiped before
 * its values are read or changed. Claim relies on Claimable, which goes through both of those
 * checks, and then stores the mark and the reward together.
 */
#include "Popups/DailyMissions.h"

#include <algorithm>
#include <ctime>

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "GameCore/Util/WallClock.h"
#include "platform/Prefs.h"

namespace Brivane::Popups {

using ::Brivane::Core::FreeCoin::FreeCoinReward;
using ::Core::Util::WallClock;

namespace {
// The board's triple doors: any triple, and the six specific triples.
constexpr int kAnyTripleDoor = 8;
constexpr int kFirstTripleDoor = 1, kLastTripleDoor = 6;

bool IsTripleDoor(int door) {
  return door == kAnyTripleDoor || (door >= kFirstTripleDoor && door <= kLastTripleDoor);
}

// A calendar day as yyyymmdd, which sorts as the days do.
int Today() {
  const std::tm local = WallClock::Local(WallClock::Now());
  // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 (124, 2, 5) gives 20240305.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int Count(DailyMissions::Event event) {
  return platform::Prefs::GetInt(DailyMissions::CountKey(event), 0);
}
}  // namespace

const std::array<DailyMissions::Task, 4>& DailyMissions::Tasks() {
  static const std::array<Task, 4> tasks = {{
      {Event::DiceGame, "mission_dice_games", 10, 1000},
      {Event::TripleWin, "mission_triple_win", 1, 1500},
      {Event::CardGame, "mission_card_game", 1, 500},
      {Event::GiftClaim, "mission_gift", 1, 300},
  }};
  return tasks;
}

const DailyMissions::Task& DailyMissions::TaskOf(Event event) {
  // The event's number is the index, so the rows of Tasks() must stay in the order of the Event
  // enum.
  return Tasks()[static_cast<size_t>(event)];
}

std::string DailyMissions::CountKey(Event event) {
  // The enum's number is part of the saved key (TripleWin gives "mission_count_1"), so reordering
  // the events would attach saved counts to other tasks.
  return "mission_count_" + std::to_string(static_cast<int>(event));
}

std::string DailyMissions::ClaimedKey(Event event) {
  return "mission_paid_" + std::to_string(static_cast<int>(event));
}

void DailyMissions::BeginDay() {
  const int today = Today();
  // A profile with no saved day reads 0, which any real date exceeds, so its first call starts a
  // day.
  if (today <= platform::Prefs::GetInt(kLastDayKey, 0)) return;
  for (const Task& task : Tasks())
    for (const std::string& key : {CountKey(task.event), ClaimedKey(task.event)})
      if (platform::Prefs::HasKey(key)) platform::Prefs::DeleteKey(key);
  platform::Prefs::SetInt(kLastDayKey, today);
  platform::Prefs::Save();
}

void DailyMissions::Record(Event event) {
  BeginDay();
  // A count past the goal tells nothing more, so it stops there.
  if (Count(event) >= TaskOf(event).goal) return;
  platform::Prefs::SetInt(CountKey(event), Count(event) + 1);
}

void DailyMissions::RecordDiceGame(bool played, const std::vector<int>& winningDoors,
                                   const std::function<bool(int door)>& hadBetOn) {
  if (!played) return;
  Record(Event::DiceGame);
  // One game adds at most one triple win, however many winning doors match; hadBetOn is asked only
  // about triple doors.
  if (std::any_of(winningDoors.begin(), winningDoors.end(),
                  [&hadBetOn](int door) { return IsTripleDoor(door) && hadBetOn(door); }))
    Record(Event::TripleWin);
}

int DailyMissions::Progress(Event event) {
  BeginDay();
  return std::clamp(Count(event), 0, TaskOf(event).goal);
}

bool DailyMissions::Claimed(Event event) {
  BeginDay();
  return platform::Prefs::GetInt(ClaimedKey(event), 0) != 0;
}

bool DailyMissions::Claimable(Event event) {
  return Progress(event) >= TaskOf(event).goal && !Claimed(event);
}

int64_t DailyMissions::Claim(Event event) {
  // The count stays at its goal after payment, so the paid mark is what turns a second claim away.
  if (!Claimable(event)) return 0;
  // The mark and the gold reach the disk in the same save, so a task is paid exactly once.
  platform::Prefs::SetInt(ClaimedKey(event), 1);
  const int64_t added = FreeCoinReward::Store(TaskOf(event).reward);
  platform::Prefs::Save();
  return added;
}

}  // namespace Brivane::Popups

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Brivane::Popups {

// The day's missions: what the player has done today towards each task, kept with the profile,
// and each task's reward, paid once a day. A new day begins only when the clock reads a later
// date than the last day seen, as for the wheel's daily spin: a clock set back keeps the day it
// had. Main thread only.
class DailyMissions {
 public:
  // What the tables and popups report.
  enum class Event { DiceGame, TripleWin, CardGame, GiftClaim };

  struct Task {
    Event event;
    std::string textKey;  // its name, with "{n}" read as the goal
    int goal;
    int64_t reward;
  };

  static inline const std::string kLastDayKey = "mission_last_day";

  static const std::array<Task, 4>& Tasks();
  static const Task& TaskOf(Event event);

  // Counts one of `event` towards today's task. Every place that reports one saves the profile
  // right after (a settlement, a game's end, the gift's claim), and the count reaches the disk
  // in that save: a game costs one write, not three.
  static void Record(Event event);
  // A dice game the player's seat was settled in: it counts as played when the seat had a bet,
  // and as a triple won when the seat had a bet on a winning triple door (any triple or one of
  // the six).
  static void RecordDiceGame(bool played, const std::vector<int>& winningDoors,
                             const std::function<bool(int door)>& hadBetOn);

  // Today's count towards the task, never more than its goal.
  static int Progress(Event event);
  static bool Claimed(Event event);
  static bool Claimable(Event event);
  // Pays a reached, unpaid task's reward through the one reward path and returns what was added;
  // 0, with nothing changed, otherwise.
  static int64_t Claim(Event event);

  // Starts the day's tasks afresh when the clock reads a later date than the last day seen.
  static void BeginDay();

  static std::string CountKey(Event event);
  static std::string ClaimedKey(Event event);
};

}  // namespace Brivane::Popups

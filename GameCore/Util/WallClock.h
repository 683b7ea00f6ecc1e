#pragma once

#include <ctime>
#include <string>

namespace Core::Util {

// The date and time of day that the daily rewards count with. It reads the device's clock in the
// device's time zone, unless a run has set a moment of its own: from then on the clock starts at
// that moment and moves with the engine's time, so that tests on virtual time pass whole days in
// a few frames, in a time zone of their choosing.
class WallClock {
 public:
  // What a run has set; a run that sets nothing reads the device's clock.
  struct State {
    bool set = false;
    std::time_t moment = 0;
    double engineTimeAtSet = 0;
    long utcOffset = 0;  // seconds east of UTC
  };

  // Seconds since the epoch.
  static std::time_t Now();
  // A moment as a calendar date and time of day, in the local zone or in UTC.
  static std::tm Local(std::time_t t);
  static std::tm Utc(std::time_t t);

  // The clock reads `moment` now and runs on with the engine's time, in the zone
  // `utcOffsetSeconds` east of UTC.
  static void Set(std::time_t moment, long utcOffsetSeconds = 0);

  // The preference key of a local date, as "MM/dd/yyyy"; `daysBefore` 1 is the day before today.
  static std::string DateKey(int daysBefore = 0);
  static std::string DateKey(const std::tm& local);
  // A moment as the time-online count stores it: UTC day of the month, hour, minute and second,
  // without leading zeros, joined by ":".
  static std::string StartTimeText(const std::tm& utc);
};

}  // namespace Core::Util

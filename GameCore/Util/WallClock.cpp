/*
 * Supplies the time from one of two sources, chosen by the state that belongs to the current run:
 * the system clock and zone, or a moment given to Set that advances with engine time. Now and
 * Local both consult that state, so the date keys built from them follow the same source.
 */
#include "GameCore/Util/WallClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/RunState.h"

namespace Core::Util {

namespace {
WallClock::State& state() { return platform::RunState::Current().Get<WallClock::State>(); }
}  // namespace

std::time_t WallClock::Now() {
  const State& s = state();
  if (!s.set) return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // Whole seconds only: 2.9 seconds after Set, the clock has moved by 2.
  const double passed = platform::Time::time() - s.engineTimeAtSet;
  return s.moment + static_cast<std::time_t>(std::floor(passed));
}

std::tm WallClock::Local(std::time_t t) {
  std::tm tm{};
  const State& s = state();
  if (s.set) {
    // Shifting the moment first makes gmtime_r yield local fields: with an offset of 25200, moment
    // 0 reads 07:00.
    const std::time_t shifted = t + s.utcOffset;
    gmtime_r(&shifted, &tm);
  } else {
    localtime_r(&t, &tm);
  }
  return tm;
}

std::tm WallClock::Utc(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  return tm;
}

void WallClock::Set(std::time_t moment, long utcOffsetSeconds) {
  state() = {true, moment, platform::Time::time(), utcOffsetSeconds};
}

std::string WallClock::DateKey(int daysBefore) {
  using namespace std::chrono;
  const std::tm today = Local(Now());
  // Counted on the calendar, not in steps of 24 hours, which a change of summer time would upset.
  const year_month_day date{
      sys_days{year{today.tm_year + 1900} / (today.tm_mon + 1) / today.tm_mday} - days{daysBefore}};
  // Only the three fields that the other overload reads are filled in.
  std::tm tm{};
  tm.tm_year = static_cast<int>(date.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  return DateKey(tm);
}

std::string WallClock::DateKey(const std::tm& local) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
}

std::string WallClock::StartTimeText(const std::tm& utc) {
  return std::to_string(utc.tm_mday) + ":" + std::to_string(utc.tm_hour) + ":" +
         std::to_string(utc.tm_min) + ":" + std::to_string(utc.tm_sec);
}

}  // namespace Core::Util

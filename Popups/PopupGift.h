#pragma once

#include <array>
#include <ctime>
#include <optional>
#include <string>

#include "GameCore/Dialog/DialogHandler.h"
#include "platform/Routine.h"

namespace platform {
class Button;
class Label;
class Node;
struct Sprite;
}  // namespace platform

namespace SourthCard::Popups {

// The gift for time spent in the lobby. The lobby starts the count at each of its starts; each
// opening counts the time the game has run since then, and while the popup is shown the clock
// ticks on. Every whole minute is worth the one rate the popup shows, whether it passed with the
// popup open or closed, so what a reopening shows is what the open popup would have reached and
// a claim pays what is shown. From 10 gold on the player may claim it, and the claim button's
// look says so from the moment the popup shows.
class PopupGift : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;
  // The least gold a claim pays.
  static constexpr int kMinClaim = 10;
  static constexpr int kGoldPerCountedMinute = 10;

  // The start of the count (UTC day, hour, minute, second) and the time counted before it
  // (hours, minutes, seconds), both written by the lobby at every start.
  static inline const std::string KEY_START_TIME = "start_time";
  static inline const std::string KEY_ONLINE_TIME = "online_time";

  platform::Button* btnQuit = nullptr;
  platform::Button* btnGet = nullptr;
  platform::Label* txtTitler = nullptr;
  platform::Label* txtTimer = nullptr;
  platform::Label* txtDemNguoc = nullptr;
  platform::Label* txtGold = nullptr;
  platform::Label* txtRate = nullptr;  // the gift's rate, "10 gold a minute"
  platform::Node* light = nullptr;
  std::array<const platform::Sprite*, 2> listSprBtnGet{};  // 0: can claim, 1: cannot
  int gold = 0;

  PopupGift() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Open() override;
  void Close() override;
  void OnQuitClick();
  void OnGetClick();
  void Finish();

  // Counts the time since the stored start again, then lets the clock tick.
  void LoadTime();
  // Stores the counted time as the time before a new start, which is now.
  void SaveTime();
  // Starts this run's count now. The time paid for is the engine's, never the difference of two
  // readings of the device's clock, which the player may move; the stored start only says that
  // a count runs and when, and the date still decides when a new day's count begins.
  static void StartCountNow();

  // What an opening now would show, read without changing anything: for the lobby's badge.
  int GoldWaiting() const;

  int hour() const { return hour_; }
  int minute() const { return minute_; }
  int second() const { return second_; }

  // "HH : MM : SS", each field with at least two digits.
  static std::string ClockText(int hour, int minute, int second);

 private:
  struct Counted {
    int hour = 0, minute = 0, second = 0;
  };
  // The counters recounted from the stored start; none when there is no readable start, and
  // the counters as they are when no earlier time was stored.
  std::optional<Counted> Recount() const;
  static int GoldFor(const Counted& counted);
  platform::Routine CountLive();
  void ShowGold();
  void ShowClock();
  void ShowClaimImage();

  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
  bool enabledBefore_ = false;
};

}  // namespace SourthCard::Popups

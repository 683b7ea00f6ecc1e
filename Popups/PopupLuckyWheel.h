#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class AudioSource;
class Button;
class Label;
class Node;
}  // namespace platform

namespace LuckyWheel::Game {
class KimManager;
class RimLights;
}  // namespace LuckyWheel::Game

namespace SourthCard::Popups {

// The daily lucky wheel: two wheels turning opposite ways and two needles swinging against their
// segments. A spin's turn is fixed when it starts: the wheels' angles follow the time since the
// press, so where they stop, the segments under the needles' tips and the prize are known at
// once, and the prize is stored with the used spin in one save. The prize is the product of the
// numbers of those two segments, shown when the wheels stop: first the two segments light up
// under the needles for kStopShowSeconds, then the notice tells the prize. One free spin a day.
class PopupLuckyWheel : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;
  // A spin starts at this speed, in degrees a second, and slows evenly to rest in kSpinSeconds.
  static constexpr float kFirstSpeed = 900;
  static constexpr double kSpinSeconds = 899.0 / 60.0;
  // How far each wheel turns in a spin: 6742.5 degrees.
  static constexpr double kTurnDegrees = kFirstSpeed * kSpinSeconds / 2;
  static constexpr float kSwingFrom = 62;
  static constexpr float kSwingTo = 85;
  // The needles rest upright, at the end of their swing.
  static constexpr float kNeedleRest = kSwingTo;
  // How much of a segment's name comes before its number, for the segments of each needle.
  static constexpr size_t kPrefixKim1 = 3;
  static constexpr size_t kPrefixKim2 = 4;
  static inline const std::string kSwingId1 = "kimquay1";
  static inline const std::string kSwingId2 = "kimquay2";
  // The last day a free spin was given, as yyyymmdd, so that a clock moved back gives none.
  static inline const std::string kLastDayKey = "lucky_last_day";
  // How long the stopped wheels show where they stopped before the prize's notice.
  static constexpr float kStopShowSeconds = 1.5f;

  platform::Node* luckyWheel1 = nullptr;
  platform::Node* luckyWheel2 = nullptr;
  platform::Node* kimquay1 = nullptr;  // each needle carries a KimManager
  platform::Node* kimquay2 = nullptr;
  platform::Button* btnLucky = nullptr;  // its caption shows the spins left
  platform::Button* btnQuit = nullptr;
  std::vector<platform::Label*> arrTxtLostPlay;
  std::vector<platform::Label*> arrTxtGoodluck;
  // The feel of it: the rim's lights, a needle's tick and the sound of a prize.
  LuckyWheel::Game::RimLights* lights = nullptr;
  platform::AudioSource* tickSound = nullptr;
  platform::AudioSource* winSound = nullptr;

  PopupLuckyWheel() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;
  void Open() override;
  void Close() override;
  void OnQuitClick();
  void OnLuckyClick();
  void Finish();

  // The day's keys: 1 under the first when its free spin has been given, under the second when
  // it has been used.
  static std::string DayKey(int daysBefore = 0);
  static std::string UsedKey(int daysBefore = 0);
  // Whether a free spin is still to be had, given or due: for the lobby's badge.
  static bool SpinWaiting();
  // How far a wheel has turned `seconds` into a spin, in degrees.
  static double TurnAfter(double seconds);
  // The number a segment's name carries after `prefix` characters; 0 for a name without one.
  static float SegmentNumber(std::string_view name, size_t prefix);

  int countSpin() const { return countSpin_; }
  bool isSpin() const { return isSpin_; }
  // The wheels' speed now, in degrees a second.
  float speed() const;
  // Gold stored by the spin under way and not shown yet: the lobby's panel leaves it out, so the
  // screen does not tell the prize before the wheels stop.
  int64_t prizeNotShown() const { return isSpin_ || showing_ ? prize_ : 0; }
  // The wheels have stopped and show where, before the notice.
  bool showingStop() const { return showing_; }
  // The segments lit under the needles since the last stop.
  const std::vector<platform::Node*>& litSegments() const { return lit_; }

 private:
  // Gives the day's spin when the day has none yet, and keeps the one given and not used.
  void GrantDailySpin();
  void ShowCount();
  void StartSwing(platform::Node* kim, const std::string& id);
  void TurnTo(double seconds);
  void SettleNeedles(float seconds);
  void StopSpin();
  // Lights the segment under each needle's point.
  void LightStop();
  void UnlightStop();
  // The prize's notice, once the stop has been shown.
  void TellPrize();
  static LuckyWheel::Game::KimManager* Needle(platform::Node* kim);

  double spun_ = 0;  // seconds into the spin under way
  bool isSpin_ = false;
  bool settling_ = false;  // the needles are coming upright for the stop
  float timeKim_ = 0.3f;
  int countSpin_ = 0;
  float start1_ = 0, start2_ = 0;  // the wheels' angles when the spin started
  int64_t prize_ = 0;              // what the spin under way stored
  bool paid_ = false;              // its segments make a prize
  bool showing_ = false;           // the stop is being shown
  float showLeft_ = 0;             // seconds of it left
  std::vector<platform::Node*> lit_;
};

}  // namespace SourthCard::Popups

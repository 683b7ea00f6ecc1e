#pragma once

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

// The daily lucky wheel: two wheels turning opposite ways and two needles ticking against their
// segments. A spin slows down frame by frame until the wheels stop; the prize is the product of
// the numbers of the two segments that the needles last touched. One free spin a day; a spin
// given and not used stays the player's until it is used or the day ends.
class PopupLuckyWheel : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;
  // The speed a spin starts from, in degrees a second, falling by one every frame.
  static constexpr float kFirstSpeed = 900;
  static constexpr float kSpeedAfterSpin = 1000;
  static constexpr float kSwingFrom = 62;
  static constexpr float kSwingTo = 85;
  // How much of a segment's name comes before its number, for the segments of each needle.
  static constexpr size_t kPrefixKim1 = 3;
  static constexpr size_t kPrefixKim2 = 4;
  static inline const std::string kSwingId1 = "kimquay1";
  static inline const std::string kSwingId2 = "kimquay2";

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
  // Whether today's free spin is still to be had, given or not: for the lobby's badge.
  static bool SpinWaiting();
  // The number a segment's name carries after `prefix` characters; 0 for a name without one.
  static float SegmentNumber(std::string_view name, size_t prefix);

  int countSpin() const { return countSpin_; }
  bool isSpin() const { return isSpin_; }
  float speed() const { return time_; }

 private:
  // Gives the day's spin when the day has none yet, and keeps the one given and not used.
  void GrantDailySpin();
  void ShowCount();
  void StartSwing(platform::Node* kim, const std::string& id);
  void StopSpin();
  static LuckyWheel::Game::KimManager* Needle(platform::Node* kim);

  float time_ = kFirstSpeed;
  bool isSpin_ = false;
  float timeKim_ = 0.3f;
  int countSpin_ = 0;
  std::string spinDay_;      // the day countSpin_ counts for
  std::string lastTouched_;  // the first needle's segment, for its tick
};

}  // namespace SourthCard::Popups

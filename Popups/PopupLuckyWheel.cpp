#include "Popups/PopupLuckyWheel.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "GameCore/Util/WallClock.h"
#include "GameCore/View/SceneBase.h"
#include "LuckyWheel/KimManager.h"
#include "LuckyWheel/RimLights.h"
#include "Protocol/LoginResult.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace SourthCard::Popups {

using ::Brivane::Core::FreeCoin::FreeCoinReward;
using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;
using ::Core::Util::Utils;
using ::Core::Util::WallClock;
using ::LuckyWheel::Game::KimManager;
using ::Protocol::LoginResult;

namespace {
// Gold beyond this is no prize of the wheel's.
constexpr float kLargestPrize = 1e12f;

void Notice(const std::string& text) {
  if (auto* scene = ::Core::View::SceneBase::Instance())
    scene->ShowNotifiPopup(Helper::GetText("notifi"), text, true, false);
}

// A calendar day as yyyymmdd, which sorts as the days do.
int DayNumber(const std::tm& local) {
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int Today() { return DayNumber(WallClock::Local(WallClock::Now())); }

// The "MM/dd/yyyy" of a yyyymmdd day, which its stored keys begin with.
std::string DateOf(int day) {
  std::tm local{};
  local.tm_year = day / 10000 - 1900;
  local.tm_mon = day / 100 % 100 - 1;
  local.tm_mday = day % 100;
  return WallClock::DateKey(local);
}

bool Given(const std::string& date) { return platform::Prefs::GetInt(date + "lucky", 0) != 0; }
bool Used(const std::string& date) { return platform::Prefs::HasKey(date + "lucky_used"); }

void Forget(const std::string& date) {
  for (const std::string& key : {date + "lucky", date + "lucky_used"})
    if (platform::Prefs::HasKey(key)) platform::Prefs::DeleteKey(key);
}

// The day whose spin the player holds: today, unless the clock now reads earlier than the last
// day a spin was given, whose spin then stays as it was.
std::string HeldDate() {
  return DateOf(std::max(Today(), platform::Prefs::GetInt(PopupLuckyWheel::kLastDayKey, 0)));
}

// An angle brought into one turn.
float Angle(double degrees) { return static_cast<float>(std::fmod(degrees, 360.0)); }
}  // namespace

std::string PopupLuckyWheel::DayKey(int daysBefore) {
  return WallClock::DateKey(daysBefore) + "lucky";
}

std::string PopupLuckyWheel::UsedKey(int daysBefore) {
  return WallClock::DateKey(daysBefore) + "lucky_used";
}

bool PopupLuckyWheel::SpinWaiting() {
  const int today = Today();
  if (today > platform::Prefs::GetInt(kLastDayKey, 0))
    return !Given(DateOf(today)) || !Used(DateOf(today));
  const std::string held = HeldDate();
  return Given(held) && !Used(held);
}

double PopupLuckyWheel::TurnAfter(double seconds) {
  const double t = std::clamp(seconds, 0.0, kSpinSeconds);
  return kFirstSpeed * t * (1 - t / (2 * kSpinSeconds));
}

float PopupLuckyWheel::speed() const {
  return isSpin_ ? static_cast<float>(kFirstSpeed * (1 - spun_ / kSpinSeconds)) : 0.f;
}

float PopupLuckyWheel::SegmentNumber(std::string_view name, size_t prefix) {
  // A needle that names no segment, or a name no longer than its prefix, carries no number.
  if (name.size() <= prefix) return 0;
  // With a prefix of 4, "abcd500" leaves "500" to be read.
  return Utils::GetFloat(name.substr(prefix));
}

KimManager* PopupLuckyWheel::Needle(platform::Node* kim) {
  return kim ? kim->GetComponent<KimManager>() : nullptr;
}

void PopupLuckyWheel::Awake() {
  DialogHandler::Awake();
  Helper::Init();
  if (btnLucky) EventListener::AddEvent(btnLucky, [this] { OnLuckyClick(); });
  if (btnQuit) EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
  GrantDailySpin();
  for (platform::Label* label : arrTxtGoodluck)
    if (label) label->text = Helper::GetText("good_luck");
  for (platform::Label* label : arrTxtLostPlay)
    if (label) label->text = Helper::GetText("lost_turn");
}

void PopupLuckyWheel::OnEnable() {
  GrantDailySpin();
  for (platform::Node* kim : {kimquay1, kimquay2})
    if (KimManager* needle = Needle(kim)) needle->Look();
}

void PopupLuckyWheel::GrantDailySpin() {
  const int today = Today();
  const int last = platform::Prefs::GetInt(kLastDayKey, 0);
  if (today > last) {
    const std::string date = DateOf(today);
    // A save from before the last day was kept already holds today's keys, which stand.
    if (!Given(date)) {
      platform::Prefs::SetInt(date + "lucky", 1);
      // A spin of an earlier day that was not used has gone with its day.
      Forget(WallClock::DateKey(1));
      if (last > 0) Forget(DateOf(last));
    }
    platform::Prefs::SetInt(kLastDayKey, today);
    platform::Prefs::Save();
  }
  const std::string held = HeldDate();
  countSpin_ = Given(held) && !Used(held) ? 1 : 0;
  ShowCount();
}

void PopupLuckyWheel::ShowCount() {
  if (btnLucky) Utils::SetText(btnLucky->node(), std::to_string(countSpin_));
}

void PopupLuckyWheel::Open() { SlideIn(); }

void PopupLuckyWheel::Close() {
  SlideOut([this] { Finish(); });
}

void PopupLuckyWheel::Finish() { FinishDialog(); }

void PopupLuckyWheel::OnQuitClick() {
  SoundManager::PlaySound(btnQuit ? btnQuit->audio : nullptr);
  Close();
}

void PopupLuckyWheel::OnLuckyClick() {
  // The wheel may have stayed open into a new day, whose spin it then gives.
  GrantDailySpin();
  if (countSpin_ <= 0) {
    Notice(Helper::GetText("enought_spin"));
    return;
  }
  // A spin in hand waits until the wheels have stopped and the prize has been told.
  if (isSpin_ || showing_ || !luckyWheel1 || !luckyWheel2) return;
  UnlightStop();
  start1_ = luckyWheel1->localRotation;
  start2_ = luckyWheel2->localRotation;
  KimManager* kim1 = Needle(kimquay1);
  KimManager* kim2 = Needle(kimquay2);
  const std::string outer =
      kim1 ? kim1->SegmentUnderPointAt(Angle(start1_ + kTurnDegrees), kNeedleRest) : "";
  const std::string inner =
      kim2 ? kim2->SegmentUnderPointAt(Angle(start2_ - kTurnDegrees), kNeedleRest) : "";
  const float prize = SegmentNumber(inner, kPrefixKim2) * SegmentNumber(outer, kPrefixKim1);
  const bool pays = prize > 0 && prize < kLargestPrize;

  // The spin is used and its prize stored in the same save, so a game ended while the wheels
  // turn has neither lost the prize nor kept the spin.
  --countSpin_;
  platform::Prefs::SetInt(HeldDate() + "lucky_used", 1);
  prize_ = pays ? FreeCoinReward::Store(static_cast<int64_t>(prize)) : 0;
  if (!pays || !LoginResult::IsLoaded()) platform::Prefs::Save();
  paid_ = pays;

  ShowCount();
  SoundManager::PlaySound(btnLucky ? btnLucky->audio : nullptr);
  isSpin_ = true;
  settling_ = false;
  spun_ = 0;
  if (lights) lights->chasing = true;
  StartSwing(kimquay1, kSwingId1);
  StartSwing(kimquay2, kSwingId2);
}

void PopupLuckyWheel::StartSwing(platform::Node* kim, const std::string& id) {
  if (!kim) return;
  // A swing still running under this id is ended first, so that two never pull at the same needle.
  platform::Tweens::Kill(id);
  platform::Sequence swing = platform::Tween::NewSequence(kim);
  swing.Append(platform::Tween::RotateZ(kim, kSwingFrom, timeKim_))
      .Append(platform::Tween::RotateZ(kim, kSwingTo, timeKim_));
  // The swing loops without end, and the id is the handle by which StopSpin ends it.
  swing.SetLoops(-1).SetId(id);
}

void PopupLuckyWheel::Update(float dt) {
  if (showing_) {
    showLeft_ -= dt;
    if (showLeft_ <= 0) TellPrize();
    return;
  }
  if (!isSpin_) return;
  spun_ += dt;
  if (spun_ >= kSpinSeconds) {
    StopSpin();
    return;
  }
  TurnTo(spun_);
  if (!settling_ && kSpinSeconds - spun_ <= timeKim_)
    SettleNeedles(static_cast<float>(kSpinSeconds - spun_));
  // The first needle clicks each time a new segment comes under it.
  if (KimManager* kim = Needle(kimquay1); kim && kim->Look()) SoundManager::PlaySound(tickSound);
  if (KimManager* kim = Needle(kimquay2)) kim->Look();
}

void PopupLuckyWheel::TurnTo(double seconds) {
  const double turn = TurnAfter(seconds);
  luckyWheel1->localRotation = Angle(start1_ + turn);
  luckyWheel2->localRotation = Angle(start2_ - turn);
}

void PopupLuckyWheel::SettleNeedles(float seconds) {
  settling_ = true;
  // The swing ends as the wheels slow to rest: each needle comes upright as they stop.
  for (auto [kim, id] : {std::pair{kimquay1, kSwingId1}, std::pair{kimquay2, kSwingId2}}) {
    if (!kim) continue;
    platform::Tweens::Kill(id);
    platform::Tween::RotateZ(kim, kNeedleRest, seconds).SetId(id);
  }
}

void PopupLuckyWheel::StopSpin() {
  isSpin_ = false;
  if (lights) lights->chasing = false;
  TurnTo(kSpinSeconds);
  for (auto [kim, id] : {std::pair{kimquay1, kSwingId1}, std::pair{kimquay2, kSwingId2}}) {
    platform::Tweens::Kill(id);
    if (!kim) continue;
    kim->localRotation = kNeedleRest;
    if (KimManager* needle = Needle(kim)) needle->Look();
  }
  LightStop();
  showing_ = true;
  showLeft_ = kStopShowSeconds;
}

void PopupLuckyWheel::LightStop() {
  UnlightStop();
  for (platform::Node* kim : {kimquay1, kimquay2}) {
    KimManager* needle = Needle(kim);
    if (!needle || !needle->wheel) continue;
    // Segments may share a number, so the one lit is the one nearest the needle's point.
    const platform::Node* point = needle->point ? needle->point : kim;
    const platform::Vec2 tip = point->WorldMatrix().Apply({0, 0});
    platform::Node* nearest = nullptr;
    float best = 0;
    for (const auto& segment : needle->wheel->children()) {
      if (segment->name() != needle->colliderObjectName) continue;
      const platform::Vec2 at = segment->WorldMatrix().Apply({0, 0});
      const float d = (at.x - tip.x) * (at.x - tip.x) + (at.y - tip.y) * (at.y - tip.y);
      if (!nearest || d < best) {
        nearest = segment.get();
        best = d;
      }
    }
    if (!nearest) continue;
    if (platform::Node* light = nearest->Find("Lit")) light->SetActive(true);
    lit_.push_back(nearest);
  }
}

void PopupLuckyWheel::UnlightStop() {
  for (platform::Node* segment : lit_)
    if (platform::Node* light = segment->Find("Lit")) light->SetActive(false);
  lit_.clear();
}

void PopupLuckyWheel::TellPrize() {
  showing_ = false;
  if (!paid_) {
    Notice(Helper::GetText("spin_faile"));
    return;
  }
  FreeCoinReward::ShowGold();
  SoundManager::PlaySound(winSound);
  Notice(
      Utils::ReplaceAll(Helper::GetText("watch_video_complete"), "20000", std::to_string(prize_)));
}

}  // namespace SourthCard::Popups

#include "Popups/PopupLuckyWheel.h"

#include <charconv>
#include <cmath>

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "GameCore/Util/WallClock.h"
#include "GameCore/View/SceneBase.h"
#include "LuckyWheel/KimManager.h"
#include "LuckyWheel/RimLights.h"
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

namespace {
// A prize as a player reads it: whole gold without a decimal point.
std::string PrizeText(float prize) {
  char buffer[64];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, prize, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

// Gold beyond this is no prize of the wheel's.
constexpr float kLargestPrize = 1e12f;

void Notice(const std::string& text) {
  if (auto* scene = ::Core::View::SceneBase::Instance())
    scene->ShowNotifiPopup(Helper::GetText("notifi"), text, true, false);
}
}  // namespace

std::string PopupLuckyWheel::DayKey(int daysBefore) {
  return WallClock::DateKey(daysBefore) + "lucky";
}

std::string PopupLuckyWheel::UsedKey(int daysBefore) {
  return WallClock::DateKey(daysBefore) + "lucky_used";
}

bool PopupLuckyWheel::SpinWaiting() {
  return platform::Prefs::GetInt(DayKey(), 0) == 0 || !platform::Prefs::HasKey(UsedKey());
}

float PopupLuckyWheel::SegmentNumber(std::string_view name, size_t prefix) {
  // A needle that has touched nothing, or a name no longer than its prefix, carries no number.
  if (name.size() <= prefix) return 0;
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

void PopupLuckyWheel::OnEnable() { GrantDailySpin(); }

void PopupLuckyWheel::GrantDailySpin() {
  const std::string today = DayKey();
  if (today == spinDay_) return;
  spinDay_ = today;
  if (platform::Prefs::GetInt(today, 0) == 0) {
    platform::Prefs::SetInt(today, 1);
    for (const std::string& old : {DayKey(1), UsedKey(1)})
      if (platform::Prefs::HasKey(old)) platform::Prefs::DeleteKey(old);
    platform::Prefs::Save();
    // A spin of an earlier day that was not used has gone with its day.
    countSpin_ = 1;
  } else {
    // Given on an earlier visit today: it is still there unless it was used.
    countSpin_ = platform::Prefs::HasKey(UsedKey()) ? 0 : 1;
  }
  ShowCount();
}

void PopupLuckyWheel::ShowCount() {
  if (btnLucky) Utils::SetText(btnLucky->node(), std::to_string(countSpin_));
}

void PopupLuckyWheel::Open() {
  RunAnimationY(0, kMoveSeconds);
  DialogHandler::Open();
}

void PopupLuckyWheel::Close() {
  RunAnimationY(kParkedY, kMoveSeconds, [this] { Finish(); });
  DialogHandler::Close();
}

void PopupLuckyWheel::Finish() {
  node()->SetActive(false);
  if (platform::Node* holder = node()->parent()) holder->SetActive(false);
}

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
  // A spin in hand waits until the wheels have stopped.
  if (isSpin_) return;
  --countSpin_;
  platform::Prefs::SetInt(UsedKey(), 1);
  platform::Prefs::Save();
  ShowCount();
  SoundManager::PlaySound(btnLucky ? btnLucky->audio : nullptr);
  isSpin_ = true;
  if (lights) lights->chasing = true;
  StartSwing(kimquay1, kSwingId1);
  StartSwing(kimquay2, kSwingId2);
}

void PopupLuckyWheel::StartSwing(platform::Node* kim, const std::string& id) {
  if (!kim) return;
  platform::Tweens::Kill(id);
  platform::Sequence swing = platform::Tween::NewSequence(kim);
  swing.Append(platform::Tween::RotateZ(kim, kSwingFrom, timeKim_))
      .Append(platform::Tween::RotateZ(kim, kSwingTo, timeKim_));
  swing.SetLoops(-1).SetId(id);
}

void PopupLuckyWheel::Update(float dt) {
  if (!isSpin_) return;
  time_ -= 1;
  if (time_ <= 0) {
    time_ = 0;
    isSpin_ = false;
    StopSpin();
    return;
  }
  const float turn = time_ * dt;
  if (luckyWheel1) luckyWheel1->localRotation = std::fmod(luckyWheel1->localRotation + turn, 360.f);
  if (luckyWheel2) luckyWheel2->localRotation = std::fmod(luckyWheel2->localRotation - turn, 360.f);
  // The first needle clicks each time it meets a new segment.
  if (KimManager* kim = Needle(kimquay1); kim && kim->colliderObjectName != lastTouched_) {
    lastTouched_ = kim->colliderObjectName;
    SoundManager::PlaySound(tickSound);
  }
}

void PopupLuckyWheel::StopSpin() {
  time_ = kSpeedAfterSpin;
  isSpin_ = false;
  if (lights) lights->chasing = false;
  platform::Tweens::Kill(kSwingId1);
  platform::Tweens::Kill(kSwingId2);
  const KimManager* kim1 = Needle(kimquay1);
  const KimManager* kim2 = Needle(kimquay2);
  const float prize = SegmentNumber(kim2 ? kim2->colliderObjectName : "", kPrefixKim2) *
                      SegmentNumber(kim1 ? kim1->colliderObjectName : "", kPrefixKim1);
  if (!(prize > 0 && prize < kLargestPrize)) {
    Notice(Helper::GetText("spin_faile"));
    return;
  }
  FreeCoinReward::Store(static_cast<int64_t>(prize));
  FreeCoinReward::ShowGold();
  SoundManager::PlaySound(winSound);
  Notice(Utils::ReplaceAll(Helper::GetText("watch_video_complete"), "20000", PrizeText(prize)));
}

}  // namespace SourthCard::Popups

#include "Popups/PopupGift.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "GameCore/Util/WallClock.h"
#include "GameCore/View/SceneBase.h"
#include "Popups/DailyMissions.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/RunState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace SourthCard::Popups {

using ::Brivane::Core::FreeCoin::FreeCoinReward;
using ::Brivane::Popups::DailyMissions;
using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;
using ::Core::Util::Utils;
using ::Core::Util::WallClock;

namespace {

// Stored fields have at most this many digits; anything longer is no time of ours.
constexpr size_t kMaxDigits = 4;

// The numbers of a stored time, `count` plain decimals joined by ":"; none when it is not one.
std::optional<std::vector<int>> Fields(std::string_view text, size_t count) {
  // Reads one field per round. Empty fields, signs and spaces are refused, so "1::3" and "1:2:"
  // give none. The limit of four digits also keeps from_chars within the range of int.
  std::vector<int> fields;
  for (;;) {
    // Without a further colon, find returns npos, and min turns that into the end of the text.
    const size_t end = std::min(text.find(':'), text.size());
    const std::string_view digits = text.substr(0, end);
    if (digits.empty() || digits.size() > kMaxDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    fields.push_back(value);
    if (end == text.size()) break;
    text.remove_prefix(end + 1);
  }
  // A well-formed time of the wrong length is refused too: "1:2:3" is none when four fields are
  // wanted. Callers may therefore index up to count - 1.
  if (fields.size() != count) return std::nullopt;
  return fields;
}

// Where this run's count began on the engine's clock, which only moves on while the game runs
// and which no one can set: moving the device's clock changes nothing it reads.
struct CountStart {
  bool set = false;
  double engineTime = 0;
};

CountStart& countStart() { return platform::RunState::Current().Get<CountStart>(); }

// Whole seconds counted in this run since the start; none without one.
long SecondsCounted() {
  const CountStart& start = countStart();
  if (!start.set) return 0;
  return std::max(0L, static_cast<long>(std::floor(platform::Time::time() - start.engineTime)));
}

// Expects exactly four fields, as Fields ensures. A day up to 31 passes in every month;
// SecondsSince sorts out one that does not fit.
bool IsStartTime(const std::vector<int>& f) {
  return f[0] >= 1 && f[0] <= 31 && f[1] <= 23 && f[2] <= 59 && f[3] <= 59;
}

// Hours with at most two decimals, as a player reads them: 0.1, 1.5, 2.
std::string HoursText(float hours) {
  char buffer[32];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, hours, std::chars_format::fixed, 2);
  if (ec != std::errc()) return "0";
  std::string text(buffer, end);
  // Strips the zeros after the decimal point, then the point if nothing follows it: 1.50 becomes
  // 1.5 and 2.00 becomes 2. Because the point is still there, 10.00 stops at "10." and keeps its
  // own zero.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// Pads but does not cut: 7 gives 07 and 123 stays 123.
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

void PopupGift::Awake() {
  DialogHandler::Awake();
  // The first activation counts before it sets up, as every later one does.
  LoadTime();
  if (btnGet) EventListener::AddEvent(btnGet, [this] { OnGetClick(); });
  if (btnQuit) EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("giftonline_titler");
  if (txtDemNguoc) txtDemNguoc->text = Helper::GetText("time_online");
  if (txtRate)
    txtRate->text = Utils::ReplaceAll(Helper::GetText("gift_rate"), "{gold}",
                                      std::to_string(kGoldPerCountedMinute));
  if (btnGet) Utils::SetText(btnGet->node(), Helper::GetText("get_gift"));
  if (txtTimer) txtTimer->node()->SetActive(true);
  if (txtGold) {
    txtGold->node()->SetActive(true);
    txtGold->text = std::to_string(gold);
  }
  if (light) light->SetActive(false);
  ShowClaimImage();
}

void PopupGift::OnEnable() {
  // Awake has already loaded the time for the first activation, so it is skipped here once.
  if (enabledBefore_) LoadTime();
  enabledBefore_ = true;
}

void PopupGift::OnDisable() { StopAllRoutines(); }

void PopupGift::Open() { SlideIn(); }

void PopupGift::Close() {
  SlideOut([this] { Finish(); });
}

void PopupGift::Finish() { FinishDialog(); }

void PopupGift::OnQuitClick() {
  SoundManager::PlaySound(btnQuit ? btnQuit->audio : nullptr);
  Close();
}

std::optional<PopupGift::Counted> PopupGift::Recount() const {
  const auto start = Fields(platform::Prefs::GetString(KEY_START_TIME), 4);
  if (!start || !IsStartTime(*start)) return std::nullopt;
  Counted counted{hour_, minute_, second_};
  const auto before = Fields(platform::Prefs::GetString(KEY_ONLINE_TIME), 3);
  if (!before) return counted;
  const long elapsed = SecondsCounted();
  counted.hour = static_cast<int>(elapsed / 3600) + (*before)[0];
  counted.minute = static_cast<int>(elapsed % 3600 / 60) + (*before)[1];
  counted.second = static_cast<int>(elapsed % 60) + (*before)[2];
  return counted;
}

int PopupGift::GoldFor(const Counted& c) {
  // All fields become seconds before the division, and only full minutes pay: 0:12:50 is 770
  // seconds, so 12 minutes and 120 gold.
  return (c.hour * 3600 + c.minute * 60 + c.second) / 60 * kGoldPerCountedMinute;
}

void PopupGift::LoadTime() {
  const std::string today = WallClock::DateKey();
  if (!platform::Prefs::GetString(KEY_START_TIME).empty()) {
    // The key of today's date serves as a marker; while it is unset, the popup has not yet seen
    // this day.
    if (platform::Prefs::GetInt(today, 0) == 0) {
      // The count began on an earlier day: it starts again now.
      hour_ = minute_ = second_ = 0;
      // Must follow the reset, since it stores the counters as the time before the new start.
      SaveTime();
      gold = 0;
    } else if (const auto counted = Recount()) {
      hour_ = counted->hour;
      minute_ = counted->minute;
      second_ = counted->second;
      // Set, not added: the start stays as stored, so another opening recounts the same minutes
      // instead of paying for them twice.
      gold = GoldFor(*counted);
    }
  }
  platform::Prefs::SetInt(today, 1);
  platform::Prefs::Save();
  // An earlier clock has to stop first, or two would tick side by side and count each second
  // twice.
  StopAllRoutines();
  StartRoutine(CountLive());
  ShowGold();
  ShowClock();
}

void PopupGift::StartCountNow() { countStart() = {true, platform::Time::time()}; }

void PopupGift::SaveTime() {
  StartCountNow();
  platform::Prefs::SetString(
      KEY_ONLINE_TIME,
      std::to_string(hour_) + ":" + std::to_string(minute_) + ":" + std::to_string(second_));
  platform::Prefs::SetString(KEY_START_TIME,
                             WallClock::StartTimeText(WallClock::Utc(WallClock::Now())));
  platform::Prefs::SetInt(WallClock::DateKey(), 1);
  const std::string yesterday = WallClock::DateKey(1);
  if (platform::Prefs::HasKey(yesterday)) platform::Prefs::DeleteKey(yesterday);
  platform::Prefs::Save();
}

int PopupGift::GoldWaiting() const {
  if (platform::Prefs::GetString(KEY_START_TIME).empty()) return gold;
  // An opening on a later day than the start begins the count again.
  if (platform::Prefs::GetInt(WallClock::DateKey(), 0) == 0) return 0;
  const auto counted = Recount();
  return counted ? GoldFor(*counted) : gold;
}

platform::Routine PopupGift::CountLive() {
  co_await platform::WaitForSeconds(1);
  for (;;) {
    ++second_;
    if (second_ >= 60) {
      ++minute_;
      second_ = 0;
      if (minute_ >= 60) {
        ++hour_;
        minute_ = 0;
      }
      gold = GoldFor({hour_, minute_, second_});
      ShowGold();
    }
    ShowClock();
    co_await platform::WaitForSeconds(1);
  }
}

void PopupGift::OnGetClick() {
  if (gold < kMinClaim) return;
  SoundManager::PlaySound(btnGet ? btnGet->audio : nullptr);
  // The count is spent in the same save that pays it, so a claim is paid exactly once.
  platform::Prefs::SetString(KEY_ONLINE_TIME, "");
  platform::Prefs::SetString(KEY_START_TIME, "");
  countStart() = {};
  DailyMissions::Record(DailyMissions::Event::GiftClaim);
  FreeCoinReward::Store(gold);
  FreeCoinReward::ShowGold();
  auto* scene = ::Core::View::SceneBase::Instance();
  const float hours = static_cast<float>(minute_) / 60.f + static_cast<float>(hour_);
  const std::string message = Utils::ReplaceAll(
      Utils::ReplaceAll(Helper::GetText("event_online_noti"), "8", HoursText(hours)), "1000",
      std::to_string(gold));
  if (scene) scene->ShowNotifiPopup(Helper::GetText("notifi"), message, true, false);
  ShowGold();
  hour_ = minute_ = second_ = 0;
  gold = 0;
  ShowGold();
  ShowClaimImage();
}

std::string PopupGift::ClockText(int hour, int minute, int second) {
  return TwoDigits(hour) + " : " + TwoDigits(minute) + " : " + TwoDigits(second);
}

void PopupGift::ShowGold() {
  if (txtGold) txtGold->text = Utils::ConvertMoney(gold);
  // The button's look follows the gold it would pay, whenever that changes.
  ShowClaimImage();
}

void PopupGift::ShowClock() {
  if (txtTimer) txtTimer->text = ClockText(hour_, minute_, second_);
}

void PopupGift::ShowClaimImage() {
  // Uses the same limit as OnGetClick: 9 gold picks picture 1, 10 gold picks picture 0.
  if (!btnGet) return;
  if (auto* image = btnGet->node()->GetComponent<platform::Image>())
    image->sprite = listSprBtnGet[gold >= kMinClaim ? 0 : 1];
}

}  // namespace SourthCard::Popups

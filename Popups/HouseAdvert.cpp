#include "Popups/HouseAdvert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "GameCore/Model/BackgroundMusic.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/PublisherCatalogue.h"
#include "Popups/Promotion.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RunState.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using Core::Model::Helper;
using Core::Model::PublisherCatalogue;

namespace {
// The next game to promote, for the whole run, so the adverts of every screen take turns.
struct Rotation {
  size_t next = 0;
};

// Fills the first {0}: "Reward in {0}" with 4 gives "Reward in 4". A text without the mark stays
// as it is.
std::string WithNumber(std::string text, int number) {
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

// Calling an empty std::function throws, and whoever shows the advert may leave an event unset.
void Call(const std::function<void()>& event) {
  if (event) event();
}
}  // namespace

HouseAdvert* HouseAdvert::Current() {
  return platform::RunState::Current().Instance<HouseAdvert>();
}

bool HouseAdvert::ShowOnCurrentScreen(HouseAdvertEvents events) {
  HouseAdvert* advert = Current();
  // The conditions under which Show refuses, checked first so the caller gets either false or its
  // events, not both.
  if (!advert || advert->showing_ || !advert->view) return false;
  advert->Show(std::move(events));
  return true;
}

bool HouseAdvert::TakesBackKey() {
  const HouseAdvert* advert = Current();
  return advert && (advert->showing_ || advert->backKeyFrame_ == platform::Time::frameCount());
}

void HouseAdvert::Awake() {
  platform::RunState::Current().Instance<HouseAdvert>() = this;
  Helper::Init();
  if (btnInstall) Core::Model::EventListener::AddEvent(btnInstall, [this] { OnInstallClick(); });
  if (btnClose) Core::Model::EventListener::AddEvent(btnClose, [this] { OnCloseClick(); });
  if (btnCloseEarly)
    Core::Model::EventListener::AddEvent(btnCloseEarly, [this] { OnCloseEarlyClick(); });
  if (view) view->SetActive(false);
}

void HouseAdvert::OnDestroy() {
  // The screen goes; the one who showed the advert still hears that it closed.
  if (showing_) Close(remaining_ <= 0);
  HouseAdvert*& current = platform::RunState::Current().Instance<HouseAdvert>();
  // The next screen's advert may already have taken the slot in its Awake; clearing it then would
  // lose that one.
  if (current == this) current = nullptr;
}

void HouseAdvert::Show(HouseAdvertEvents events) {
  if (showing_ || !view) {
    platform::Log::Error(showing_ ? "House advert: a second advert was asked for while one shows"
                                  : "House advert: the screen gave it nothing to show on");
    if (events.closed) events.closed(false);
    return;
  }
  events_ = std::move(events);
  size_t& next = platform::RunState::Current().Get<Rotation>().next;
  game_ = next % PublisherCatalogue::kGames;
  next = game_ + 1;
  ShowPromotion(game_, txtName, txtPitch, imgArt);
  remaining_ = countdownSeconds > 0 ? countdownSeconds : 0;
  showing_ = true;
  // Over every part of the screen, popups included, whatever was built after it.
  node()->SetAsLastSibling();
  view->SetActive(true);
  HoldMusic(true);
  ShowCountdown();
  Call(events_.opened);
  if (remaining_ <= 0) Watched();
}

void HouseAdvert::Update(float dt) {
  if (!showing_) return;
  if (platform::Input::BackPressed()) {
    backKeyFrame_ = platform::Time::frameCount();
    // Early, unless the countdown has run out: the reward it then says is earned stays earned.
    Close(remaining_ <= 0);
    return;
  }
  if (remaining_ <= 0) return;
  remaining_ = std::max(0.f, remaining_ - dt);
  ShowCountdown();
  if (remaining_ <= 0) Watched();
}

void HouseAdvert::Watched() {
  // Told in the frame that first says the reward is earned, so that it is the player's from then
  // on, whatever becomes of the advert or the game.
  std::function<void()> watched = std::move(events_.watched);
  events_.watched = nullptr;
  Call(watched);
}

std::optional<double> HouseAdvert::UpdateDue(double now) const {
  return showing_ ? now : std::numeric_limits<double>::infinity();
}

void HouseAdvert::ShowCountdown() {
  const bool done = remaining_ <= 0;
  if (countdown) countdown->SetActive(!done);
  if (btnClose) btnClose->node()->SetActive(done);
  if (btnCloseEarly) btnCloseEarly->node()->SetActive(!done);
  const int seconds = static_cast<int>(std::ceil(remaining_));
  if (txtCountdown) txtCountdown->text = std::to_string(seconds);
  const float left = countdownSeconds > 0 ? remaining_ / countdownSeconds : 0;
  if (imgCountdownRing) imgCountdownRing->fillAmount = left;
  if (imgProgress) imgProgress->fillAmount = 1 - left;
  if (txtReward)
    txtReward->text = done ? Helper::GetText("advert_reward_earned")
                           : WithNumber(Helper::GetText("advert_reward_in"), seconds);
}

void HouseAdvert::HoldMusic(bool hold) {
  auto* music = Core::Model::BackgroundMusic::Instance();
  platform::AudioSource* source = music ? music->audio : nullptr;
  if (!source) return;
  // Remembered on hold, so that music the player had muted stays muted on release.
  if (hold) musicWasMuted_ = source->mute();
  source->SetMute(hold || musicWasMuted_);
}

void HouseAdvert::OnInstallClick() {
  if (!showing_) return;
  platform::Log::Debug("House advert: install " + PublisherCatalogue::At(game_).link);
  Call(events_.clicked);
}

void HouseAdvert::OnCloseClick() {
  // The close button only shows once the countdown is over.
  if (showing_ && remaining_ <= 0) Close(true);
}

void HouseAdvert::OnCloseEarlyClick() {
  // The link only shows while the countdown runs.
  if (showing_ && remaining_ > 0) Close(false);
}

void HouseAdvert::Close(bool watchedToEnd) {
  // Cleared before the closed handler runs, or a Show from inside it would be refused.
  showing_ = false;
  if (view) view->SetActive(false);
  HoldMusic(false);
  // Taken first: the handler may show the next advert at once.
  HouseAdvertEvents events = std::move(events_);
  // A moved-from std::function has an unspecified value, so the events are emptied explicitly.
  events_ = {};
  if (events.closed) events.closed(watchedToEnd);
}

}  // namespace Brivane::Popups

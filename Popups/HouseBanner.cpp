/*
 * Runs the banner strip of a screen, showing one catalogue game at a time and moving on at a fixed
 * interval. Awake registers the banner and hides the strip, Load shows it and starts the rotation,
 * and Destroy stops both. The position in the catalogue lives in the run state, not in the banner.
 */
#include "Popups/HouseBanner.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/PublisherCatalogue.h"
#include "GameCore/View/SceneBase.h"
#include "Popups/Promotion.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RunState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using Core::Model::Helper;
using Core::Model::PublisherCatalogue;

namespace {
constexpr const char* kRotateName = "RotateBanner";

// Where the banners of the run have got to, so a new screen's banner goes on from there.
struct Rotation {
  size_t next = 0;
};
}  // namespace

HouseBanner* HouseBanner::Current() {
  return platform::RunState::Current().Instance<HouseBanner>();
}

void HouseBanner::Awake() {
  platform::RunState::Current().Instance<HouseBanner>() = this;
  Helper::Init();
  if (btnStrip)
    Core::Model::EventListener::AddEvent(btnStrip, [this] {
      platform::Log::Debug("House banner: open " + PublisherCatalogue::At(game_).link);
      // The row is read at the moment of the click, so the page belongs to the game then on the
      // strip.
      ShowGamePage();
      if (clicked) clicked();
    });
  if (strip) strip->SetActive(false);
}

void HouseBanner::ShowGamePage() {
  // A desktop has no store to open: the notice names the game, says what it is and where its
  // page opens.
  const auto& game = PublisherCatalogue::At(game_);
  if (auto* scene = ::Core::View::SceneBase::Instance())
    scene->ShowNotifiPopup(
        game.name, Helper::GetText(game.pitchKey) + "\n" + Helper::GetText("advert_store_phone"),
        true, false);
}

void HouseBanner::OnDestroy() {
  HouseBanner*& current = platform::RunState::Current().Instance<HouseBanner>();
  // Another banner may have registered itself since, and its entry must survive this one's end.
  if (current == this) current = nullptr;
}

void HouseBanner::Load() {
  if (loaded_ || !strip) return;
  loaded_ = true;
  strip->SetActive(true);
  if (shownChanged) shownChanged(true);
  // The first game is put up at once, because the repeating call waits a full interval before it
  // first fires.
  Rotate();
  InvokeRepeating(
      kRotateName, [this] { Rotate(); }, kRotateSeconds, kRotateSeconds);
}

void HouseBanner::Destroy() {
  if (!loaded_) return;
  loaded_ = false;
  // This must be the name Load used, or the rotation would go on behind the hidden strip.
  CancelInvoke(kRotateName);
  if (strip) strip->SetActive(false);
  if (shownChanged) shownChanged(false);
}

void HouseBanner::Rotate() {
  size_t& next = platform::RunState::Current().Get<Rotation>().next;
  ShowGame(next % PublisherCatalogue::kGames);
  // ShowGame has just set game_ to the wrapped row, so after the last row next equals kGames and
  // the following turn shows row 0.
  next = game_ + 1;
}

void HouseBanner::ShowGame(size_t row) {
  game_ = row;
  ShowPromotion(row, txtName, nullptr, imgIcon);
}

}  // namespace Brivane::Popups

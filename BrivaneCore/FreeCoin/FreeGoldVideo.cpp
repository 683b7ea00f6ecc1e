/*
 * Chooses between two video sources and turns their callbacks into main-thread steps that pay
 * first and tell later. Play hands the press to the placement video or to the loaded rewarded ad;
 * the SDK handlers then queue work that updates placementPlay_ or showing_, and those flags decide
 * when gold is stored and a notice shown. Serial numbers tie a queued step to its load or showing,
 * so late answers are dropped. Load does not subscribe to the placement events: initEventHandlers
 * must also have run for a placement play to pay.
 */
#include "BrivaneCore/FreeCoin/FreeGoldVideo.h"

#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "GameCore/Adapter/AdAccount.h"
#include "platform/Log.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/ads/Ads.h"

namespace Brivane::Core::FreeCoin {

FreeGoldVideo::FreeGoldVideo()
    : placementID(::Core::Adapter::AdAccount::kPlacementId),
      reward_admod(::Core::Adapter::AdAccount::kVideoId) {}

void FreeGoldVideo::Load() {
  platform::ads::Ads::Placement().Init(::Core::Adapter::AdAccount::kPlacementAppId);
  LoadRewardedAd();
  platform::ads::Ads::Placement().LoadAd(placementID);
}

void FreeGoldVideo::Play() {
  platform::ads::PlacementVideo& placement = platform::ads::Ads::Placement();
  if (placement.IsAdvertAvailable(placementID)) {
    // A fresh record drops the started and paid marks of the previous play. It is pending before
    // PlayAd is called, because the placement steps ignore events while no play is pending.
    placementPlay_ = {};
    placementPlay_.pending = true;
    placement.PlayAd(placementID);
    return;
  }
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    ShowAd(false);
    return;
  }
  onNotReady();
}

// The flag goes down before the ads are destroyed, so whatever they send while going is queued in
// vain. A load still under way holds only a weak reference to the flag and finds it false too.
void FreeGoldVideo::End() {
  *alive_ = false;
  placementSubscriptions_.clear();
  adSubscriptions_.clear();
  if (_rewardedAd) _rewardedAd->Destroy();
  _rewardedAd.reset();
  if (showing_.ad) showing_.ad->Destroy();
  showing_ = {};
}

void FreeGoldVideo::OnMainThread(std::function<void()> work) {
  OnMainThread(alive_, std::move(work));
}

// The flag is tested when the work runs, not when it is queued, so work queued before End is
// skipped as well. The work captures a bare this; the weak pointer covers the object being gone,
// the false value covers End having run.
void FreeGoldVideo::OnMainThread(std::weak_ptr<bool> alive, std::function<void()> work) {
  platform::MainThreadDispatcher::Enqueue([alive, work = std::move(work)] {
    const std::shared_ptr<bool> open = alive.lock();
    if (open && *open) work();
  });
}

void FreeGoldVideo::LoadRewardedAd() {
  // An ad held but not shown is let go together with its handlers. After a showing this is
  // skipped, since ShowAd has already moved the ad out.
  if (_rewardedAd) {
    adSubscriptions_.clear();
    _rewardedAd->Destroy();
    _rewardedAd.reset();
  }
  platform::Log::Debug("Loading the rewarded ad.");
  const platform::ads::AdRequest request;
  // With load 1 still unanswered, a second call makes loadSerial_ 2; when load 1 answers, 1
  // differs from 2 and its ad is destroyed instead of replacing the newer one.
  const int load = ++loadSerial_;
  // The answer may come on an SDK thread, and after the lobby is gone.
  std::weak_ptr<bool> alive = alive_;
  platform::ads::Ads::Mobile().LoadRewardedAd(
      reward_admod, request,
      [this, load, alive](std::shared_ptr<platform::ads::RewardedAd> ad,
                          std::optional<platform::ads::AdError> error) {
        // This load then puts nothing in _rewardedAd; if the placement has no video either, Play
        // ends in the not-ready notice.
        if (!ad || error) {
          platform::Log::Error("Rewarded ad failed to load an ad with error : " +
                               (error ? error->ToString() : std::string("no ad")));
          return;
        }
        platform::Log::Debug("Rewarded ad loaded with response : " + ad->GetResponseInfo());
        // The closure holds its own reference to the ad, which keeps it alive until the main
        // thread has decided whether to take it.
        OnMainThread(alive, [this, load, ad] {
          // Only the newest load is kept; an older one that answers late is let go.
          if (load != loadSerial_ || _rewardedAd) {
            ad->Destroy();
            return;
          }
          _rewardedAd = ad;
          RegisterEventHandlers(ad);
          RegisterReloadHandler(ad);
        });
      });
}

// The next serial is the right one because only ShowAd raises the number, and the ad it shows is
// the one held here. After three showings the handlers carry 4, and ShowAd's increment then makes
// 4. An ad replaced unshown loses its handlers, so its successor can carry 4 as well.
void FreeGoldVideo::RegisterEventHandlers(std::shared_ptr<platform::ads::RewardedAd> ad) {
  // Every handler may run on an SDK thread: it logs, and hands anything more to the main thread.
  // The showing they belong to is the one that is made when this ad is shown.
  const int serial = showingSerial_ + 1;
  adSubscriptions_.push_back(ad->OnAdPaid.Subscribe([](platform::ads::AdValue value) {
    platform::Log::Debug("Rewarded ad paid " + std::to_string(value.value) + " " +
                         value.currencyCode + ".");
  }));
  adSubscriptions_.push_back(ad->OnAdImpressionRecorded.Subscribe(
      [] { platform::Log::Debug("Rewarded ad recorded an impression."); }));
  adSubscriptions_.push_back(
      ad->OnAdClicked.Subscribe([] { platform::Log::Debug("Rewarded ad was clicked."); }));
  adSubscriptions_.push_back(ad->OnAdFullScreenContentOpened.Subscribe(
      [] { platform::Log::Debug("Rewarded ad full screen content opened."); }));
  adSubscriptions_.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this, serial] {
    platform::Log::Debug("Rewarded ad full screen content closed.");
    OnMainThread([this, serial] { SettleShowing(serial, false, true); });
  }));
  adSubscriptions_.push_back(
      ad->OnAdFullScreenContentFailed.Subscribe([this, serial](platform::ads::AdError error) {
        platform::Log::Error("Rewarded ad failed to open full screen content with error : " +
                             error.ToString());
        OnMainThread([this, serial] { ShowingFailed(serial); });
      }));
}

// By the time these events come, ShowAd has moved the ad and its subscriptions into showing_.
// LoadRewardedAd therefore finds _rewardedAd empty and leaves the closing ad alone, whose reward
// may still be on its way.
void FreeGoldVideo::RegisterReloadHandler(std::shared_ptr<platform::ads::RewardedAd> ad) {
  adSubscriptions_.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this] {
    platform::Log::Debug("Rewarded Ad full screen content closed.");
    OnMainThread([this] { LoadRewardedAd(); });
  }));
  adSubscriptions_.push_back(
      ad->OnAdFullScreenContentFailed.Subscribe([this](platform::ads::AdError error) {
        platform::Log::Error("Rewarded ad failed to open full screen content with error : " +
                             error.ToString());
        OnMainThread([this] { LoadRewardedAd(); });
      }));
}

// Unlike Play, this passes over the placement video, gives no notice when no ad can be shown, and
// logs the reward.
void FreeGoldVideo::ShowRewardedAd() {
  if (_rewardedAd && _rewardedAd->CanShowAd()) ShowAd(true);
}

// Needs a loaded ad in _rewardedAd; both callers test for it first.
void FreeGoldVideo::ShowAd(bool logReward) {
  // The ad shown stays with its showing until the next one, so that events it sends late still
  // find it; the next ad loads in its place when it closes.
  if (showing_.ad) showing_.ad->Destroy();
  showing_ = {};
  showing_.ad = std::move(_rewardedAd);
  showing_.subscriptions = std::move(adSubscriptions_);
  // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
  // before the next ad's subscriptions are added.
  adSubscriptions_.clear();
  // Raised before Show, so that the reward callback and the handlers registered at load time carry
  // the same number as the current showing.
  const int serial = ++showingSerial_;
  std::shared_ptr<platform::ads::RewardedAd> ad = showing_.ad;
  ad->Show([this, serial, logReward](platform::ads::Reward reward) {
    if (logReward) {
      std::ostringstream amount;
      amount << reward.amount;
      platform::Log::Debug("Rewarded ad rewarded the user. Type: " + reward.type +
                           ", amount: " + amount.str() + ".");
    }
    OnMainThread([this, serial] { SettleShowing(serial, true, false); });
  });
}

// Reward and close each add their mark, and the tests run after either. Reward first: that call
// pays and the close tells. Close first: that call does nothing visible, and the reward then pays
// and tells at once. A close without a reward stays silent, and a step from an earlier showing
// fails the serial test.
void FreeGoldVideo::SettleShowing(int serial, bool earned, bool closed) {
  if (serial != showingSerial_ || !showing_.ad) return;
  showing_.earned = showing_.earned || earned;
  showing_.closed = showing_.closed || closed;
  if (showing_.earned && !showing_.paid) {
    showing_.paid = true;
    FreeCoinReward::StoreVideoReward();
  }
  if (showing_.paid && showing_.closed && !showing_.told) {
    showing_.told = true;
    FreeCoinReward::TellVideoReward(true);
  }
}

// Once the showing has paid, a failure stays silent: the player would otherwise be told that no
// video is ready after receiving gold for one.
void FreeGoldVideo::ShowingFailed(int serial) {
  if (serial != showingSerial_ || !showing_.ad || showing_.paid) return;
  ShowNotReadyDialog();
}

void FreeGoldVideo::initEventHandlers() {
  platform::ads::PlacementVideo& sdk = platform::ads::Ads::Placement();
  auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
  // Dropping the old subscriptions first keeps a second call from handling each event twice.
  placementSubscriptions_.clear();
  placementSubscriptions_.push_back(sdk.onAdStartedEvent.Subscribe([this](std::string placement) {
    DebugLog("Ad " + placement + " is starting!  Pause your game  animation or sound here.");
    OnMainThread([this] { PlacementStarted(); });
  }));
  placementSubscriptions_.push_back(sdk.onAdFinishedEvent.Subscribe(
      [this, flag](std::string placement, platform::ads::AdFinishedEventArgs args) {
        DebugLog("Ad finished - placementID " + placement +
                 ", was call to action clicked:" + flag(args.WasCallToActionClicked) +
                 ", is completed view:" + flag(args.IsCompletedView));
        OnMainThread([this, args] { PlacementFinished(args.IsCompletedView); });
      }));
  placementSubscriptions_.push_back(
      sdk.adPlayableEvent.Subscribe([flag](std::string placement, bool playable) {
        DebugLog("Banner Ad's playable state has been changed! placementID " + placement +
                 ". Now: " + flag(playable));
      }));
  placementSubscriptions_.push_back(sdk.onAdClickEvent.Subscribe(
      [](std::string placement) { DebugLog("onClick - Log: " + placement); }));
  placementSubscriptions_.push_back(sdk.onAdRewardedEvent.Subscribe([this](std::string placement) {
    DebugLog("onAdRewardedEvent - Log: " + placement);
    OnMainThread([this] { PlacementWatched(); });
  }));
  placementSubscriptions_.push_back(sdk.onAdEndEvent.Subscribe(
      [](std::string placement) { DebugLog("onAdEnd - Log: " + placement); }));
}

void FreeGoldVideo::PlacementStarted() {
  if (placementPlay_.pending) placementPlay_.started = true;
}

// Reached from the rewarded event and from a finish with a completed view. Whichever comes first
// pays, and the paid mark turns the other away.
void FreeGoldVideo::PlacementWatched() {
  if (!placementPlay_.pending || placementPlay_.paid) return;
  placementPlay_.paid = true;
  FreeCoinReward::StoreVideoReward();
}

void FreeGoldVideo::PlacementFinished(bool completedView) {
  if (!placementPlay_.pending) return;
  if (completedView) PlacementWatched();
  // The play is copied and cleared before any notice, so a repeated finish or a late reward finds
  // nothing pending. A play that started but was not watched to its end closes without a notice.
  const PlacementPlay play = placementPlay_;
  placementPlay_ = {};
  if (play.paid)
    FreeCoinReward::TellVideoReward(true);
  else if (!play.started)
    ShowNotReadyDialog();
}

// Goes through the queue, so the notice is dropped if End has come before it runs.
void FreeGoldVideo::onNotReady() {
  OnMainThread([this] { ShowNotReadyDialog(); });
}

void FreeGoldVideo::ShowNotReadyDialog() { FreeCoinReward::NotReady(true); }

void FreeGoldVideo::DebugLog(const std::string& message) {
  // The SDKs call this from their own threads, where the game's clock is not to be read: the
  // line carries the system's time.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // This form fills the caller's own buffer, where localtime shares one between threads.
  localtime_r(&now, &local);
  // The format needs 19 characters for a four-digit year, ten for the date, a space and eight for
  // the time, plus the terminator.
  char moment[32];
  std::strftime(moment, sizeof moment, "%m/%d/%Y %H:%M:%S", &local);
  platform::Log::Debug(std::string(kDebugTag) + moment + ": " + message);
}

}  // namespace Brivane::Core::FreeCoin

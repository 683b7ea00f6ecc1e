/*
 * Plays the mobile-ads SDK with house adverts: a load answers with a rewarded ad or a no-fill
 * error, and Show turns the presenter's reports into the ad's events by way of Send. A mutex
 * guards the ad's flags and its reward callback, because events may be sent from worker threads.
 * Banners call the presenter directly and keep the shared counts in step with what they show.
 */
#include "platform/ads/DesktopMobileAds.h"

#include <utility>

#include "platform/ads/DesktopAds.h"

namespace platform::ads {

DesktopRewardedAd::DesktopRewardedAd(DesktopAds& ads, std::string unitId, int serial)
    : ads_(ads), unitId_(std::move(unitId)), serial_(serial) {}

// Turns false for good after the first Show, even one that failed, or after Destroy; the
// configured readiness is read afresh on each call.
bool DesktopRewardedAd::CanShowAd() const {
  std::lock_guard lock(mutex_);
  return !shown_ && !destroyed_ && ads_.config().rewardedAd.ready;
}

bool DesktopRewardedAd::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

void DesktopRewardedAd::Show(std::function<void(Reward)> onReward) {
  // Copied once, so a config change during the video does not alter how its later events are
  // delivered.
  const SourceBehaviour behaviour = ads_.config().rewardedAd;
  // The report's functions hold this pointer, so the ad outlives its video even if the game drops
  // its own.
  std::shared_ptr<DesktopRewardedAd> self = shared_from_this();
  bool fails = false;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    // A rewarded ad shows once; showing it again fails, as the SDK's does.
    fails = shown_ || behaviour.failsToShow || !behaviour.ready;
    // Set on failure too: an ad that failed to show is used up.
    shown_ = true;
    onReward_ = std::move(onReward);
  }
  if (fails) {
    ads_.Deliver(behaviour.offThread, [self] { self->Send(Event::Failed); });
    return;
  }
  VideoReport report;
  report.opened = [self, behaviour, &ads = ads_] {
    // One delivery for all three keeps their order; separate ones could each start a thread and
    // overtake one another.
    ads.Deliver(behaviour.offThread, [self] {
      self->Send(Event::Opened);
      self->Send(Event::Impression);
      self->Send(Event::Paid);
    });
  };
  report.clicked = [self, behaviour, &ads = ads_] {
    ads.Deliver(behaviour.offThread, [self] { self->Send(Event::Clicked); });
  };
  // The SDK tells that the reward is earned when the video has played to its end, before the
  // player closes it.
  report.watched = [self, behaviour, &ads = ads_] {
    ads.DeliverNow(behaviour.offThread, [self] { self->Send(Event::Rewarded); });
  };
  // The watched-to-end flag is ignored, since the reward comes by the watched report alone.
  report.closed = [self, behaviour, &ads = ads_](bool) {
    ads.Deliver(behaviour.offThread, [self] { self->Send(Event::Closed); });
  };
  report.failed = [self, behaviour, &ads = ads_] {
    ads.Deliver(behaviour.offThread, [self] { self->Send(Event::Failed); });
  };
  ads_.Present({"rewarded", unitId_}, std::move(report));
}

void DesktopRewardedAd::Send(Event event) {
  switch (event) {
    case Event::Opened:
      OnAdFullScreenContentOpened.Fire();
      break;
    case Event::Impression:
      OnAdImpressionRecorded.Fire();
      break;
    case Event::Paid:
      // A house advert earns nothing.
      OnAdPaid.Fire(AdValue{0, "USD"});
      break;
    case Event::Clicked:
      OnAdClicked.Fire();
      break;
    case Event::Rewarded: {
      std::function<void(Reward)> onReward;
      {
        // Copied under the lock but run outside it, so the reward callback may itself call Destroy
        // or CanShowAd without locking the mutex twice.
        std::lock_guard lock(mutex_);
        onReward = onReward_;
      }
      if (onReward) onReward(Reward{kRewardType, kRewardAmount});
      break;
    }
    case Event::Closed:
      OnAdFullScreenContentClosed.Fire();
      break;
    case Event::Failed:
      OnAdFullScreenContentFailed.Fire(AdError{1, "The ad could not be shown."});
      break;
  }
}

void DesktopRewardedAd::Destroy() {
  {
    // With the callback gone, a Rewarded event sent after this finds nothing to run.
    std::lock_guard lock(mutex_);
    destroyed_ = true;
    onReward_ = nullptr;
  }
  OnAdPaid.Clear();
  OnAdImpressionRecorded.Clear();
  OnAdClicked.Clear();
  OnAdFullScreenContentOpened.Clear();
  OnAdFullScreenContentClosed.Clear();
  OnAdFullScreenContentFailed.Clear();
}

std::string DesktopRewardedAd::GetResponseInfo() const {
  // Unit "u" from the second load gives { "adapter": "house advert", "unit": "u", "responseId": 2
  // }.
  return "{ \"adapter\": \"house advert\", \"unit\": \"" + unitId_ +
         "\", \"responseId\": " + std::to_string(serial_) + " }";
}

DesktopBannerView::DesktopBannerView(DesktopAds& ads, std::string unitId, int id)
    : ads_(ads), unitId_(std::move(unitId)), id_(id) {}

DesktopBannerView::~DesktopBannerView() { Destroy(); }

void DesktopBannerView::LoadAd(const AdRequest&) {
  // Counted before the checks, so failed and repeated loads are requests too.
  ads_.mobile().CountBannerRequest();
  // A banner that fails to load leaves its place empty and tells no one.
  if (!ads_.config().banner.loads || shown_) return;
  shown_ = true;
  ads_.mobile().BannerShown(true);
  if (BannerPresenter* presenter = ads_.bannerPresenter()) presenter->ShowBanner(id_, unitId_);
}

void DesktopBannerView::Destroy() {
  // Only a shown banner is taken down, so each +1 to the shown count gets a single -1, even when
  // the destructor follows an explicit Destroy. LoadAd can show the view again afterwards under
  // the same id.
  if (!shown_) return;
  shown_ = false;
  ads_.mobile().BannerShown(false);
  if (BannerPresenter* presenter = ads_.bannerPresenter()) presenter->HideBanner(id_);
}

void DesktopMobileAds::LoadRewardedAd(const std::string& unitId, const AdRequest&,
                                      LoadCallback done) {
  const SourceBehaviour behaviour = ads_.config().rewardedAd;
  // Numbered when asked, not when answered, so a failed load uses up a number: if the first load
  // fails, the next ad gets serial 2.
  const int serial = ++rewardedLoads_;
  ads_.Deliver(behaviour.offThread, [this, unitId, serial, behaviour, done = std::move(done)] {
    if (!behaviour.loads) {
      done(nullptr, AdError{3, "No fill."});
      return;
    }
    done(std::make_shared<DesktopRewardedAd>(ads_, unitId, serial), std::nullopt);
  });
}

std::unique_ptr<BannerView> DesktopMobileAds::CreateBannerView(const std::string& unitId, AdSize,
                                                               AdPosition) {
  // Ids start at 1 and rise with each view, so the presenter can tell apart two banners of the
  // same unit.
  return std::make_unique<DesktopBannerView>(ads_, unitId, ++bannersCreated_);
}

}  // namespace platform::ads

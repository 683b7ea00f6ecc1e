/*
 * Owns the desktop's ad sources and gives them two shared services: running callbacks on the
 * configured thread, and showing a video through the game's presenter. The mobile and placement
 * sources pass Present a report whose functions lead back through Deliver or DeliverNow to the
 * game. The Ads and Android entry points at the end look up the current run's instance on each
 * call. Worker threads stay in one locked list until a later delivery or WaitForCallbacks joins
 * them.
 */
#include "platform/ads/DesktopAds.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/MainThreadDispatcher.h"
#include "platform/RunState.h"
#include "platform/Threads.h"
#include "platform/ads/Ads.h"
#include "platform/ads/DesktopActivity.h"
#include "platform/ads/DesktopMobileAds.h"
#include "platform/ads/DesktopPlacementVideo.h"
#include "platform/ads/DesktopZoneVideo.h"

namespace platform::ads {

namespace {
// The run's ad layer, made when first asked for and gone with the engine.
struct AdsPart {
  std::unique_ptr<DesktopAds> ads = std::make_unique<DesktopAds>();
};
}  // namespace

DesktopAds::DesktopAds()
    : mobile_(std::make_unique<DesktopMobileAds>(*this)),
      placement_(std::make_unique<DesktopPlacementVideo>(*this)),
      zone_(std::make_unique<DesktopZoneVideo>(*this)),
      activity_(std::make_shared<DesktopActivity>(*this)) {}

// Joins the workers before the members go, since their callbacks reach the sources by plain
// pointers and references.
DesktopAds::~DesktopAds() { WaitForCallbacks(); }

DesktopAds& DesktopAds::Current() { return *RunState::Current().Get<AdsPart>().ads; }

void DesktopAds::SetVideoPresenter(std::shared_ptr<VideoPresenter> presenter) {
  videoPresenter_ = std::move(presenter);
}

void DesktopAds::SetBannerPresenter(std::shared_ptr<BannerPresenter> presenter) {
  bannerPresenter_ = std::move(presenter);
}

void DesktopAds::Deliver(bool offThread, std::function<void()> callbacks) {
  // Without threads of its own the page hears every advert's answer on its main thread.
  if (!offThread || !kThreadsAvailable) {
    MainThreadDispatcher::Enqueue(std::move(callbacks));
    return;
  }
  // Shared with the thread, so the flag stays put while its Worker is moved about in the list.
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([done, callbacks = std::move(callbacks)] {
    callbacks();
    *done = true;
  });
  std::vector<Worker> finished;
  {
    std::lock_guard lock(workersMutex_);
    // Running workers go to the front and finished ones are taken off the tail: with A running and
    // B done, A stays and B is joined below.
    auto running = std::partition(workers_.begin(), workers_.end(),
                                  [](const Worker& worker) { return !*worker.done; });
    std::move(running, workers_.end(), std::back_inserter(finished));
    workers_.erase(running, workers_.end());
    workers_.push_back({std::move(thread), std::move(done)});
  }
  // Joined outside the lock so that other deliveries need not wait; these threads have already run
  // their callbacks, so the joins are short.
  for (Worker& worker : finished) worker.thread.join();
}

void DesktopAds::DeliverNow(bool offThread, std::function<void()> callbacks) {
  if (offThread) {
    Deliver(true, std::move(callbacks));
    return;
  }
  callbacks();
}

void DesktopAds::Present(const VideoShowing& showing, VideoReport report) {
  if (videoPresenter_) {
    videoPresenter_->Present(showing, std::move(report));
    return;
  }
  // With no presenter the reports run before Present returns, in the order a real showing has; a
  // click or a failure is not reported.
  if (report.opened) report.opened();
  if (report.watched) report.watched();
  if (report.closed) report.closed(true);
}

void DesktopAds::WaitForCallbacks() {
  // A callback may hand on more work to a new thread: wait until none is left.
  for (;;) {
    std::vector<Worker> running;
    {
      std::lock_guard lock(workersMutex_);
      // Taking the whole list lets a callback add its own worker while the joins below wait,
      // without a deadlock on the mutex; the next pass picks that worker up.
      running.swap(workers_);
    }
    if (running.empty()) return;
    for (Worker& worker : running) worker.thread.join();
  }
}

MobileAds& Ads::Mobile() { return DesktopAds::Current().mobile(); }
PlacementVideo& Ads::Placement() { return DesktopAds::Current().placement(); }
ZoneVideo& Ads::Zone() { return DesktopAds::Current().zone(); }

std::shared_ptr<AndroidJavaObject> Android::CurrentActivity() {
  return DesktopAds::Current().activityHandle();
}

}  // namespace platform::ads

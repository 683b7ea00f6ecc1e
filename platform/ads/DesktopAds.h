#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/DesktopAdsConfig.h"
#include "platform/ads/Presenter.h"

namespace platform::ads {

class DesktopActivity;
class DesktopMobileAds;
class DesktopPlacementVideo;
class DesktopZoneVideo;

// The ad SDKs of one run on the desktop, where a phone would have the networks' SDKs and the
// app's Android plug-in: they behave as those do (loads, readiness, events in the SDKs' order,
// from other threads when so configured), show house adverts through the game's presenters and
// reach no network.
class DesktopAds {
 public:
  DesktopAds();
  ~DesktopAds();
  DesktopAds(const DesktopAds&) = delete;
  DesktopAds& operator=(const DesktopAds&) = delete;

  // The current engine's.
  static DesktopAds& Current();

  DesktopAdsConfig& config() { return config_; }
  void SetVideoPresenter(std::shared_ptr<VideoPresenter> presenter);
  void SetBannerPresenter(std::shared_ptr<BannerPresenter> presenter);
  BannerPresenter* bannerPresenter() const { return bannerPresenter_.get(); }
  VideoPresenter* videoPresenter() const { return videoPresenter_.get(); }

  DesktopMobileAds& mobile() { return *mobile_; }
  DesktopPlacementVideo& placement() { return *placement_; }
  DesktopZoneVideo& zone() { return *zone_; }
  DesktopActivity& activity() { return *activity_; }
  std::shared_ptr<DesktopActivity> activityHandle() { return activity_; }

  // Runs an SDK's callbacks the way its source is configured: on a worker thread, or on the main
  // thread in the next frame (an SDK never calls back from inside the call that asked).
  void Deliver(bool offThread, std::function<void()> callbacks);
  // The same, but on the main thread at once: for the moment a video counts as watched, which
  // the presenter reports from the frame that first says the reward is earned, so that the game
  // can store it in that very frame.
  void DeliverNow(bool offThread, std::function<void()> callbacks);
  // Shows a video through the game's presenter; with none (a run with no screens), the video
  // counts as opened and watched to its end at once.
  void Present(const VideoShowing& showing, VideoReport report);
  // Waits until the callbacks handed to worker threads so far have run.
  void WaitForCallbacks();

 private:
  DesktopAdsConfig config_;
  std::shared_ptr<VideoPresenter> videoPresenter_;
  std::shared_ptr<BannerPresenter> bannerPresenter_;
  std::unique_ptr<DesktopMobileAds> mobile_;
  std::unique_ptr<DesktopPlacementVideo> placement_;
  std::unique_ptr<DesktopZoneVideo> zone_;
  std::shared_ptr<DesktopActivity> activity_;
  // A worker thread and whether its callbacks have run, so that finished ones are joined as new
  // ones start rather than piling up over a long run.
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex workersMutex_;
  std::vector<Worker> workers_;
};

}  // namespace platform::ads

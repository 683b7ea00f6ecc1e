#pragma once

#include <functional>
#include <string>

namespace platform::ads {

// What a desktop video source asks the game to show in place of a network's video.
struct VideoShowing {
  std::string source;  // "rewarded", "placement", "zone", "plugin"
  std::string unitId;  // the unit, placement or zone id
};

// What the shown video reports back, on the main thread.
struct VideoReport {
  std::function<void()> opened;
  std::function<void()> clicked;
  // The view counts as watched (the reward is earned), before it closes; once at most.
  std::function<void()> watched;
  std::function<void(bool watchedToEnd)> closed;
  // The video could not be shown at all (instead of opened and closed).
  std::function<void()> failed;
};

// Shows a full-screen video on the desktop, where a phone's SDK would play one: the game draws a
// house advert of its own over the current screen.
class VideoPresenter {
 public:
  virtual ~VideoPresenter() = default;
  virtual void Present(const VideoShowing& showing, VideoReport report) = 0;
};

// Shows the desktop's banners: a house banner strip at the top left of the current screen.
class BannerPresenter {
 public:
  virtual ~BannerPresenter() = default;
  // `bannerId` names one banner view of the SDK for as long as it lives.
  virtual void ShowBanner(int bannerId, const std::string& unitId) = 0;
  virtual void HideBanner(int bannerId) = 0;
};

}  // namespace platform::ads

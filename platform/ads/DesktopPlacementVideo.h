#pragma once

#include <mutex>
#include <set>
#include <string>

#include "platform/ads/PlacementVideo.h"

namespace platform::ads {

class DesktopAds;

// The placement video SDK on the desktop: a placement loaded once stays ready, as the SDK's
// cache keeps one; a play shows a house advert through the game's presenter.
class DesktopPlacementVideo : public PlacementVideo {
 public:
  enum class Event { Started, Finished, PlayableChanged, Clicked, Rewarded, End };

  explicit DesktopPlacementVideo(DesktopAds& ads) : ads_(ads) {}

  void Init(const std::string& appId) override;
  void LoadAd(const std::string& placementId) override;
  bool IsAdvertAvailable(const std::string& placementId) override;
  void PlayAd(const std::string& placementId) override;

  // Sends one notification as the SDK does, from the calling thread; the finished notification
  // carries `args`, the playable one `playable`.
  void Send(Event event, const std::string& placementId, AdFinishedEventArgs args = {},
            bool playable = true);

  const std::string& appId() const { return appId_; }
  int plays() const { return plays_; }

 private:
  DesktopAds& ads_;
  std::mutex mutex_;
  std::string appId_;
  std::set<std::string> loaded_;
  int plays_ = 0;
};

}  // namespace platform::ads

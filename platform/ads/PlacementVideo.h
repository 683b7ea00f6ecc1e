#pragma once

#include <string>

#include "platform/Signal.h"

namespace platform::ads {

// How a placement's video ended.
struct AdFinishedEventArgs {
  bool WasCallToActionClicked = false;
  bool IsCompletedView = false;
};

// The placement video SDK: videos by app id and placement id. Its notifications belong to the
// SDK, not to an ad, and may arrive on any thread.
class PlacementVideo {
 public:
  virtual ~PlacementVideo() = default;

  virtual void Init(const std::string& appId) = 0;
  virtual void LoadAd(const std::string& placementId) = 0;
  virtual bool IsAdvertAvailable(const std::string& placementId) = 0;
  virtual void PlayAd(const std::string& placementId) = 0;

  Signal<std::string> onAdStartedEvent;
  Signal<std::string, AdFinishedEventArgs> onAdFinishedEvent;
  Signal<std::string, bool> adPlayableEvent;
  Signal<std::string> onAdClickEvent;
  Signal<std::string> onAdRewardedEvent;
  Signal<std::string> onAdEndEvent;
};

}  // namespace platform::ads

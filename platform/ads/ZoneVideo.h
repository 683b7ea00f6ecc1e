#pragma once

#include <string>
#include <vector>

#include "platform/Signal.h"

namespace platform::ads {

// The zone video SDK: videos by app id and zone id. It delivers its handlers on the main thread.
class ZoneVideo {
 public:
  virtual ~ZoneVideo() = default;

  virtual void Configure(const std::string& version, const std::string& appId,
                         const std::vector<std::string>& zoneIds) = 0;
  virtual bool IsVideoAvailable(const std::string& zoneId) = 0;
  virtual void ShowVideoAd(const std::string& zoneId) = 0;

  Signal<> OnVideoStarted;
  Signal<bool> OnVideoFinished;                      // whether the ad was shown
  Signal<bool, std::string, int> OnV4VCResult;       // success, currency name, amount
  Signal<bool, std::string> OnAdAvailabilityChange;  // available, zone id
};

}  // namespace platform::ads

#pragma once

#include <string>
#include <vector>

#include "platform/ads/ZoneVideo.h"

namespace platform::ads {

class DesktopAds;

// The zone video SDK on the desktop. It calls its handlers on the main thread, as the SDK does.
class DesktopZoneVideo : public ZoneVideo {
 public:
  explicit DesktopZoneVideo(DesktopAds& ads) : ads_(ads) {}

  void Configure(const std::string& version, const std::string& appId,
                 const std::vector<std::string>& zoneIds) override;
  bool IsVideoAvailable(const std::string& zoneId) override;
  void ShowVideoAd(const std::string& zoneId) override;

  const std::string& appId() const { return appId_; }
  const std::vector<std::string>& zoneIds() const { return zoneIds_; }

 private:
  DesktopAds& ads_;
  std::string appId_;
  std::vector<std::string> zoneIds_;
};

}  // namespace platform::ads

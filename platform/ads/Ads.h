#pragma once

#include "platform/ads/MobileAds.h"
#include "platform/ads/PlacementVideo.h"
#include "platform/ads/ZoneVideo.h"

namespace platform::ads {

// The ad SDKs as the game reaches them, one of each for the run.
class Ads {
 public:
  static MobileAds& Mobile();
  static PlacementVideo& Placement();
  static ZoneVideo& Zone();
};

}  // namespace platform::ads

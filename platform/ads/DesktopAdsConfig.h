#pragma once

#include <optional>
#include <string_view>

namespace platform::ads {

// How one desktop ad source behaves, so that tests and developers can walk every path.
struct SourceBehaviour {
  bool loads = true;         // a load succeeds
  bool ready = true;         // it has a video to show (the sources that answer without a load)
  bool failsToShow = false;  // showing fails at once, as an expired or broken ad does
  bool offThread = false;    // its callbacks come from a worker thread, as a phone's SDK may send
};

// The desktop ad layer's behaviour, per source. Change it before the screens load their ads.
struct DesktopAdsConfig {
  SourceBehaviour rewardedAd;  // the mobile-ads SDK's rewarded ads
  SourceBehaviour banner;      // its banners (only `loads` matters)
  SourceBehaviour placement;   // the placement video SDK
  SourceBehaviour zone;        // the zone video SDK
  SourceBehaviour plugin;      // the app's Android plug-in's videos
  bool activityFails = false;  // every call of the activity throws, as a missing plug-in does

  // No source has a video.
  static DesktopAdsConfig NoneReady() {
    DesktopAdsConfig config;
    for (SourceBehaviour* source :
         {&config.rewardedAd, &config.placement, &config.zone, &config.plugin, &config.banner}) {
      source->loads = false;
      source->ready = false;
    }
    return config;
  }

  // The behaviours a developer picks by name on the command line: "all" (every source has a
  // video), "none" (none has), "rewarded" (only the rewarded ad has; the placement has none),
  // "failing" (every video fails to show). Nothing for any other name.
  static std::optional<DesktopAdsConfig> Named(std::string_view name) {
    DesktopAdsConfig config;
    if (name == "all") return config;
    if (name == "none") return NoneReady();
    if (name == "rewarded") {
      config.placement.ready = false;
      return config;
    }
    if (name == "failing") {
      for (SourceBehaviour* source :
           {&config.rewardedAd, &config.placement, &config.zone, &config.plugin})
        source->failsToShow = true;
      return config;
    }
    return std::nullopt;
  }
};

}  // namespace platform::ads

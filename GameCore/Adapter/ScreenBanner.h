#pragma once

#include <memory>
#include <string>

#include "platform/ads/MobileAds.h"

namespace Core::Adapter {

// The banner set-up that the lobby and the table share: one banner view of the mobile-ads SDK
// at the top left of the screen.
class ScreenBanner {
 public:
  // Makes the view if there is none, then asks it for an ad.
  static void LoadAd(std::unique_ptr<platform::ads::BannerView>& view, const std::string& unitId);
  // A new view, in place of the one held.
  static void CreateBannerView(std::unique_ptr<platform::ads::BannerView>& view,
                               const std::string& unitId);
  static void DestroyAd(std::unique_ptr<platform::ads::BannerView>& view);
};

}  // namespace Core::Adapter

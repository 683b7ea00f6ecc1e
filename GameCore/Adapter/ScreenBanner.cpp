/*
 * Works on a banner view that the caller owns: each function takes the caller's unique_ptr by
 * reference and fills or empties it. CreateBannerView goes through DestroyAd first, so a replaced
 * view is shut down before its pointer is overwritten.
 */
#include "GameCore/Adapter/ScreenBanner.h"

#include "platform/Log.h"
#include "platform/ads/Ads.h"

namespace Core::Adapter {

using platform::ads::Ads;
using platform::ads::BannerView;

void ScreenBanner::LoadAd(std::unique_ptr<BannerView>& view, const std::string& unitId) {
  // An existing view is reused as it is; unitId counts only when a view is made.
  if (!view) CreateBannerView(view, unitId);
  const platform::ads::AdRequest request;
  platform::Log::Debug("Loading banner ad.");
  view->LoadAd(request);
}

void ScreenBanner::CreateBannerView(std::unique_ptr<BannerView>& view, const std::string& unitId) {
  platform::Log::Debug("Creating banner view");
  if (view) DestroyAd(view);
  view = Ads::Mobile().CreateBannerView(unitId, platform::ads::AdSize::Banner,
                                        platform::ads::AdPosition::TopLeft);
}

void ScreenBanner::DestroyAd(std::unique_ptr<BannerView>& view) {
  if (!view) return;
  platform::Log::Debug("Destroying banner ad.");
  view->Destroy();
  view.reset();
}

}  // namespace Core::Adapter

/*
 * Offers the configured zones as videos and reports each showing through signals, passing false to
 * ads_.Deliver every time. Configure comes first, because a zone is available only if it is in the
 * stored list and the config has both loads and ready set.
 */
#include "platform/ads/DesktopZoneVideo.h"

#include <algorithm>

#include "platform/ads/DesktopAds.h"

namespace platform::ads {

void DesktopZoneVideo::Configure(const std::string&, const std::string& appId,
                                 const std::vector<std::string>& zoneIds) {
  appId_ = appId;
  zoneIds_ = zoneIds;
  const bool available = ads_.config().zone.loads && ads_.config().zone.ready;
  ads_.Deliver(false, [this, available] {
    for (const std::string& zone : zoneIds_) OnAdAvailabilityChange.Fire(available, zone);
  });
}

bool DesktopZoneVideo::IsVideoAvailable(const std::string& zoneId) {
  const SourceBehaviour& behaviour = ads_.config().zone;
  return behaviour.loads && behaviour.ready &&
         std::find(zoneIds_.begin(), zoneIds_.end(), zoneId) != zoneIds_.end();
}

void DesktopZoneVideo::ShowVideoAd(const std::string& zoneId) {
  if (!IsVideoAvailable(zoneId)) return;
  if (ads_.config().zone.failsToShow) {
    ads_.Deliver(false, [this] { OnVideoFinished.Fire(false); });
    return;
  }
  VideoReport report;
  report.opened = [this] { ads_.Deliver(false, [this] { OnVideoStarted.Fire(); }); };
  // The zone SDK has no click signal, but calling an empty std::function would throw, so the
  // report gets one that does nothing.
  report.clicked = [] {};
  report.closed = [this](bool watchedToEnd) {
    ads_.Deliver(false, [this, watchedToEnd] {
      // Closing early finishes with false, as a failure does; watching to the end finishes with
      // true and then grants 1 coin.
      OnVideoFinished.Fire(watchedToEnd);
      if (watchedToEnd) OnV4VCResult.Fire(true, "coins", 1);
    });
  };
  report.failed = [this] { ads_.Deliver(false, [this] { OnVideoFinished.Fire(false); }); };
  ads_.Present({"zone", zoneId}, std::move(report));
}

}  // namespace platform::ads

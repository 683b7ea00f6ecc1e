#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/NodeRef.h"
#include "platform/ads/Presenter.h"

namespace Brivane::Popups {

// Where the desktop's ad SDKs show their adverts: a video is the house advert of the screen on
// show, a banner the screen's house banner.
class HouseAdPresenter : public platform::ads::VideoPresenter,
                         public platform::ads::BannerPresenter {
 public:
  // Hands the run's desktop ad layer a presenter, unless it has one already (a test's).
  static void UseForThisRun();

  void Present(const platform::ads::VideoShowing& showing,
               platform::ads::VideoReport report) override;
  void ShowBanner(int bannerId, const std::string& unitId) override;
  void HideBanner(int bannerId) override;

 private:
  // The banner each banner view shows, by the view's id; a view whose screen was still being
  // built when it loaded finds its banner in the next frame.
  std::shared_ptr<std::map<int, platform::NodeRef>> banners_ =
      std::make_shared<std::map<int, platform::NodeRef>>();
};

}  // namespace Brivane::Popups

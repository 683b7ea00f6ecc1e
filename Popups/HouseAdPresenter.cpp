#include "Popups/HouseAdPresenter.h"

#include "Popups/HouseAdvert.h"
#include "Popups/HouseBanner.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/Node.h"
#include "platform/ads/DesktopAds.h"

namespace Brivane::Popups {

void HouseAdPresenter::UseForThisRun() {
  platform::ads::DesktopAds& ads = platform::ads::DesktopAds::Current();
  if (ads.videoPresenter() && ads.bannerPresenter()) return;
  auto presenter = std::make_shared<HouseAdPresenter>();
  if (!ads.videoPresenter()) ads.SetVideoPresenter(presenter);
  if (!ads.bannerPresenter()) ads.SetBannerPresenter(presenter);
}

void HouseAdPresenter::Present(const platform::ads::VideoShowing&,
                               platform::ads::VideoReport report) {
  std::function<void()> failed = std::move(report.failed);
  // A screen without a house advert free to show cannot show the video: the SDK reports a
  // failure, as a network's does for an advert it cannot show.
  if (!HouseAdvert::ShowOnCurrentScreen({std::move(report.opened), std::move(report.clicked),
                                         std::move(report.watched), std::move(report.closed)}) &&
      failed)
    failed();
}

void HouseAdPresenter::ShowBanner(int bannerId, const std::string&) {
  (*banners_)[bannerId] = platform::NodeRef();
  std::weak_ptr<std::map<int, platform::NodeRef>> banners = banners_;
  platform::MainThreadDispatcher::Enqueue([banners, bannerId] {
    auto held = banners.lock();
    if (!held) return;
    auto it = held->find(bannerId);
    // Taken down before it came up.
    if (it == held->end()) return;
    HouseBanner* banner = HouseBanner::Current();
    if (!banner) return;
    banner->Load();
    it->second = platform::NodeRef(banner->node());
  });
}

void HouseAdPresenter::HideBanner(int bannerId) {
  auto it = banners_->find(bannerId);
  if (it == banners_->end()) return;
  if (platform::Node* node = it->second.get())
    if (auto* banner = node->GetComponent<HouseBanner>()) banner->Destroy();
  banners_->erase(it);
}

}  // namespace Brivane::Popups

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/MobileAds.h"

namespace platform::ads {

class DesktopAds;

// A rewarded ad of the desktop: a house advert shown once through the game's presenter.
class DesktopRewardedAd : public RewardedAd,
                          public std::enable_shared_from_this<DesktopRewardedAd> {
 public:
  enum class Event { Opened, Impression, Paid, Clicked, Rewarded, Closed, Failed };

  DesktopRewardedAd(DesktopAds& ads, std::string unitId, int serial);

  bool CanShowAd() const override;
  void Show(std::function<void(Reward)> onReward) override;
  void Destroy() override;
  std::string GetResponseInfo() const override;

  // Sends one of the ad's events as the SDK does, from the calling thread: the shown ad sends
  // them in the SDK's order; tests send them in any order and from any thread.
  void Send(Event event);
  bool destroyed() const;

  static constexpr double kRewardAmount = 1;
  static constexpr const char* kRewardType = "coins";

 private:
  DesktopAds& ads_;
  const std::string unitId_;
  const int serial_;
  mutable std::mutex mutex_;
  bool shown_ = false;
  bool destroyed_ = false;
  std::function<void(Reward)> onReward_;
};

// A banner view of the desktop: the game's house banner while it is loaded.
class DesktopBannerView : public BannerView {
 public:
  DesktopBannerView(DesktopAds& ads, std::string unitId, int id);
  ~DesktopBannerView() override;
  void LoadAd(const AdRequest& request) override;
  void Destroy() override;

 private:
  DesktopAds& ads_;
  const std::string unitId_;
  const int id_;
  bool shown_ = false;
};

// The mobile-ads SDK on the desktop.
class DesktopMobileAds : public MobileAds {
 public:
  explicit DesktopMobileAds(DesktopAds& ads) : ads_(ads) {}

  void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                      LoadCallback done) override;
  std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                               AdPosition position) override;

  // What the screens asked of it, for tests.
  int rewardedLoads() const { return rewardedLoads_; }
  int bannerViewsCreated() const { return bannersCreated_; }
  int bannerRequests() const { return bannerRequests_; }
  int bannersShown() const { return bannersShown_; }
  void CountBannerRequest() { ++bannerRequests_; }
  void BannerShown(bool shown) { bannersShown_ += shown ? 1 : -1; }

 private:
  DesktopAds& ads_;
  int rewardedLoads_ = 0;
  int bannersCreated_ = 0;
  int bannerRequests_ = 0;
  int bannersShown_ = 0;
};

}  // namespace platform::ads

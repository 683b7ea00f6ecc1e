#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Signal.h"

namespace platform::ads {

// What the mobile-ads SDK tells about a failure.
struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const { return "Code: " + std::to_string(code) + ", " + message; }
};

// The revenue of an advert shown: micros of `currencyCode`.
struct AdValue {
  int64_t value = 0;
  std::string currencyCode;
};

// What the player earned by watching a rewarded ad to its end.
struct Reward {
  std::string type;
  double amount = 0;
};

// An ad request; the game asks with no targeting.
struct AdRequest {};

enum class AdSize { Banner };  // the standard 320 × 50 banner
enum class AdPosition { TopLeft };

// One loaded rewarded ad. It shows once; its events may arrive on any thread.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual bool CanShowAd() const = 0;
  // Shows the ad full screen; `onReward` runs when the player has watched it to its end.
  virtual void Show(std::function<void(Reward)> onReward) = 0;
  // Lets the ad go: it shows no more and fires no more events.
  virtual void Destroy() = 0;
  virtual std::string GetResponseInfo() const = 0;

  Signal<AdValue> OnAdPaid;
  Signal<> OnAdImpressionRecorded;
  Signal<> OnAdClicked;
  Signal<> OnAdFullScreenContentOpened;
  Signal<> OnAdFullScreenContentClosed;
  Signal<AdError> OnAdFullScreenContentFailed;
};

// A banner strip of the mobile-ads SDK.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Destroy() = 0;
};

// The mobile-ads SDK: rewarded ads and banners by unit id.
class MobileAds {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

  virtual ~MobileAds() = default;
  // Loads a rewarded ad; `done` gets the ad, or no ad and the error. It may run on any thread.
  virtual void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                              LoadCallback done) = 0;
  virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                       AdPosition position) = 0;
};

}  // namespace platform::ads

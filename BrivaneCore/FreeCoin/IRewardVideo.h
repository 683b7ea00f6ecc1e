#pragma once

#include "platform/ads/Android.h"

namespace Brivane::Core::FreeCoin {

// The callback object the Android plug-in reports its rewarded videos to, possibly from its
// own threads: a reward or a not-ready answer goes to the main thread, the rest is only heard.
class IRewardVideo : public platform::ads::AndroidJavaProxy {
 public:
  static constexpr const char* kInterface = "com.brontel.taixiu.IRewardVideo";

  IRewardVideo() : AndroidJavaProxy(kInterface) {}

  bool Invoke(std::string_view method, const platform::ads::AndroidArgs& args) override;

  void onRewarded();
  void onNotReady();
  void onRewardedVideoAdLeftApplication() {}
  void onRewardedVideoAdClosed() {}
  void onRewardedVideoAdFailedToLoad(int /*errorCode*/) {}
  void onRewardedVideoAdLoaded() {}
  void onRewardedVideoAdOpened() {}
  void onRewardedVideoStarted() {}

  // The plug-in crediting routine and its not-ready notice, on the main thread.
  static void Show();
  static void NotReady();
};

}  // namespace Brivane::Core::FreeCoin

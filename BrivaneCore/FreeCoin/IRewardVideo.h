#pragma once

#include "platform/ads/Android.h"

namespace Brivane::Core::FreeCoin {

// The callback object the Android plug-in reports its rewarded videos to, possibly from its
// own threads: a reward, a close or a not-ready answer goes to the main thread, the rest is only
// heard. Each reward is stored the moment the plug-in tells it; the notice waits for the close
// of a video still on show.
class IRewardVideo : public platform::ads::AndroidJavaProxy {
 public:
  static constexpr const char* kInterface = "com.brontel.taixiu.IRewardVideo";

  IRewardVideo() : AndroidJavaProxy(kInterface) {}

  bool Invoke(std::string_view method, const platform::ads::AndroidArgs& args) override;

  void onRewarded();
  void onNotReady();
  void onRewardedVideoAdLeftApplication() {}
  void onRewardedVideoAdClosed();
  void onRewardedVideoAdFailedToLoad(int /*errorCode*/) {}
  void onRewardedVideoAdLoaded() {}
  void onRewardedVideoAdOpened();
  void onRewardedVideoStarted() {}

  // The plug-in crediting routine, the close of its video and its not-ready notice, on the
  // main thread.
  static void Show();
  static void Opened();
  static void Closed();
  static void NotReady();
};

}  // namespace Brivane::Core::FreeCoin

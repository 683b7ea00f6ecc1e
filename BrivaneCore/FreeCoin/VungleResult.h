#pragma once

#include <atomic>
#include <string>

#include "platform/ads/Android.h"

namespace Brivane::Core::FreeCoin {

// The callback object of the plug-in's second video source. Its end of an advert pays only when
// the view before it was watched to its end.
class VungleResult : public platform::ads::AndroidJavaProxy {
 public:
  static constexpr const char* kInterface = "com.brontel.taixiu.IVungle";

  VungleResult() : AndroidJavaProxy(kInterface) {}

  bool Invoke(std::string_view method, const platform::ads::AndroidArgs& args) override;

  void onAdEnd();
  void onNotReady();
  void onVideoView(bool isCompletedView, int watchedMillis, int videoDurationMillis);
  void onAdStart() {}
  void onAdPlayableChanged(bool /*isAdPlayable*/) {}
  void onAdUnavailable(const std::string& /*reason*/) {}

  // The plug-in crediting routine and its not-ready notice, on the main thread.
  static void Show();
  static void NotReady();

 private:
  // Set by a completed view, taken by the end of that advert: a view pays once.
  std::atomic<bool> completedView_{false};
};

}  // namespace Brivane::Core::FreeCoin

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/Android.h"

namespace platform::ads {

class DesktopAds;

// The app's Android plug-in as the desktop plays it: the activity's methods answer as the
// plug-in's do, its videos are house adverts, and it calls back the registered callback objects
// by their interface methods.
class DesktopActivity : public AndroidJavaObject {
 public:
  explicit DesktopActivity(DesktopAds& ads) : ads_(ads) {}

  void Call(std::string_view method, const AndroidArgs& args = {}) override;
  bool CallBool(std::string_view method, const AndroidArgs& args = {}) override;
  std::string CallString(std::string_view method, const AndroidArgs& args = {}) override;

  // The methods called so far, in order, for tests.
  std::vector<std::string> calls() const;
  int CallsOf(std::string_view method) const;
  bool HasRewardVideoInterface() const;
  // Told of each call as it arrives, for tests that check what the game had done by then.
  std::function<void(std::string_view method)> onCall;

 private:
  void Record(std::string_view method);
  void ShowRewardVideo();
  void ShowVungle();

  DesktopAds& ads_;
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::shared_ptr<AndroidJavaProxy> rewardVideo_;
  std::shared_ptr<AndroidJavaProxy> vungle_;
};

}  // namespace platform::ads

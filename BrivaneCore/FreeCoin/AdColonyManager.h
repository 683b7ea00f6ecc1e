#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/RunState.h"
#include "platform/Signal.h"

namespace Brivane::Core::FreeCoin {

// The zone video SDK's set-up for the whole run, and its video: the first one created survives
// every screen change. The SDK calls it on the main thread.
class AdColonyManager : public platform::Component {
 public:
  static AdColonyManager*& Instance() {
    return platform::RunState::Current().Instance<AdColonyManager>();
  }

  std::string version;
  std::string appId;
  std::string zoneId1;

  AdColonyManager();
  void Awake() override;
  void OnDestroy() override;

  // Plays the zone's video if one is there, else the not-ready notice.
  void Show();
  bool IsReady();

  void adStarted();
  // Pays for the video shown by the last Show, once, when it was watched.
  void adFinished(bool ad_was_shown);
  void OnV4VCResult(bool success, const std::string& name, int amount);
  void OnAdAvailabilityChange(bool avail, const std::string& zone_id);

 private:
  bool duplicate_ = false;
  bool viewPending_ = false;
  std::vector<platform::Subscription> subscriptions_;
};

}  // namespace Brivane::Core::FreeCoin

#pragma once

#include "platform/Component.h"
#include "platform/RunState.h"

namespace Brivane::Core::FreeCoin {

// The way to the Android plug-in's rewarded video for the whole run: the first one created
// survives every screen change and registers the plug-in's callback object once.
class AdmodRewardVideo : public platform::Component {
 public:
  static AdmodRewardVideo*& Instance() {
    return platform::RunState::Current().Instance<AdmodRewardVideo>();
  }

  void Awake() override;
  void OnDestroy() override;

  // Asks the plug-in to show its video; it answers through the callback object.
  void Show();
  bool registered() const { return registered_; }

 private:
  bool registered_ = false;
};

}  // namespace Brivane::Core::FreeCoin

#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/RunState.h"

namespace Core::Adapter {

// Keeps the ad account's three unit ids for the whole run: the first one created survives every
// screen change, and a later copy removes itself.
class RevicePush : public platform::Component {
 public:
  static RevicePush*& Instance() { return platform::RunState::Current().Instance<RevicePush>(); }

  const std::string bannerId;
  const std::string fullId;
  const std::string videoId;

  RevicePush();
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Core::Adapter

#pragma once

#include "platform/Component.h"

namespace Core::Model {

// Reports the app's life in the system log: its start, each trip to the background and back,
// and its end.
class ApplicationManager : public platform::Component {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace Core::Model

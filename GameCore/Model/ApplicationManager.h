#pragma once

#include "platform/Component.h"

namespace Core::Model {

// Reports the app's life in the system log, and keeps the profile safe when the app is sent to
// the background or quits: gold won at a table would otherwise be lost with the process.
class ApplicationManager : public platform::Component {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void SaveProfile();
};

}  // namespace Core::Model

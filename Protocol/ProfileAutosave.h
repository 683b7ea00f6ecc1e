#pragma once

#include "platform/Component.h"

namespace Brivane::Protocol {

// Keeps the profile safe when the app is sent to the background or quits: gold won at a table
// would otherwise be lost with the process. Lives for the whole run beside the app's other parts.
class ProfileAutosave : public platform::Component {
 public:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace Brivane::Protocol

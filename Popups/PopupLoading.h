#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform {
class Node;
}

namespace Brivane::Popups {

// The loading overlay's bar. Every screen change ends the same way: the next screen loads in
// the background while the bar follows the load, and the new screen replaces this one when
// it is ready.
class PopupLoading : public platform::Component {
 public:
  platform::Node* progress = nullptr;  // the bar, scaled across from 0 (empty) to 1 (full)

  // Loads `sceneName` at once, the bar following the load.
  void LoadScene(std::string sceneName);
  platform::Routine LoadGame(std::string sceneName);
};

}  // namespace Brivane::Popups

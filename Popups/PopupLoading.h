#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/NodeRef.h"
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
  // Seconds the bar takes to fill before a screen change starts loading.
  static constexpr float kFillSeconds = 3;

  platform::Node* progress = nullptr;  // the bar, scaled across from 0 (empty) to 1 (full)

  // Loads `sceneName` at once, the bar following the load.
  void LoadScene(std::string sceneName);
  platform::Routine LoadGame(std::string sceneName);

  // The load routine any screen runs: starts the background load of `sceneName`, then each
  // frame shows its progress on `bar` until the engine switches screens.
  static platform::Routine LoadWithBar(platform::NodeRef bar, std::string sceneName);
  // The first phase of a screen change: `bar` fills over kFillSeconds and is emptied, then
  // `loadPhase` starts the load itself. Without a bar the load starts at once.
  static void FillThenLoad(platform::Node* bar, std::function<void()> loadPhase);
};

}  // namespace Brivane::Popups

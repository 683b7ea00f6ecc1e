#pragma once

#include <functional>

#include "platform/Component.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace Brivane::Popups {

// A watch-a-video entry of the mission popup: its button runs the action the popup gave it.
class ItemFreeCoin : public platform::Component {
 public:
  platform::Button* btnWatchVideo = nullptr;
  platform::Label* txtContent = nullptr;
  // Set by the mission popup; an entry without one does nothing.
  std::function<void()> _callback;

  void Awake() override;
  void OnWatchVideoClick();
};

}  // namespace Brivane::Popups

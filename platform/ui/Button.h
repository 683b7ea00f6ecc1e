#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace platform {

class AudioSource;

// Runs its listeners when tapped. Each button may carry its own click sound.
class Button : public Selectable {
 public:
  AudioSource* audio = nullptr;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Runs the listeners as a tap would (also when not interactable: callers check).
  void Click();
  void OnTap(Vec2 canvasPoint) override;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace platform

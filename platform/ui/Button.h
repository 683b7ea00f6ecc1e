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
  // What a right click or a long press on the button does.
  void AddSecondaryListener(std::function<void()> listener) {
    secondaryListeners_.push_back(std::move(listener));
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Runs the listeners as a tap would (also when not interactable: callers check).
  void Click();
  void OnTap(Vec2 canvasPoint) override;
  bool TakesSecondaryTap() const override { return !secondaryListeners_.empty(); }
  void OnSecondaryTap(Vec2 canvasPoint) override;

 private:
  std::vector<std::function<void()>> listeners_;
  std::vector<std::function<void()>> secondaryListeners_;
};

}  // namespace platform

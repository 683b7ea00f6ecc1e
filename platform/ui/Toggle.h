#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace platform {

class Graphic;

// An on/off switch; a tap flips it. The check mark is shown while it is on.
class Toggle : public Selectable {
 public:
  Graphic* checkmark = nullptr;
  std::vector<std::function<void(bool)>> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnTap(Vec2 canvasPoint) override;

 private:
  void Refresh();
  bool isOn_ = true;
};

}  // namespace platform

#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace platform {

class Image;
class Node;

// A horizontal value between min and max, set by tapping or dragging along the node.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Image* fill = nullptr;   // shown with its fill amount at the value
  Node* handle = nullptr;  // moved along the node's width
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  void OnPointerDown(Vec2 canvasPoint) override;
  void OnDrag(Vec2 canvasPoint) override;
  void OnTap(Vec2 canvasPoint) override;

 private:
  float FromPoint(Vec2 canvasPoint) const;
  void Refresh();
  float value_ = 0;
};

}  // namespace platform

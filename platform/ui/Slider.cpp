/*
 * Turns a pointer position into a value and shows it through the fill and the handle. Press, drag
 * and tap share SetValue, which notifies only when the stored value changes, so a press and a tap
 * at one point normally tell the listeners once.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/ui/Image.h"

namespace platform {

void Slider::SetValueWithoutNotify(float v) {
  // Ordering the two ends keeps the clamp valid when minValue is above maxValue.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  value_ = v;
  Refresh();
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  if (value_ == before) return;
  auto listeners = onValueChanged;
  for (auto& l : listeners) l(value_);
}

float Slider::FromPoint(Vec2 canvasPoint) const {
  // The inverse matrix brings the point into the node's own units, so moved or scaled sliders
  // work. A quarter along a range of 10 to 20 gives 12.5.
  const Vec2 local = node()->WorldMatrix().Inverse().Apply(canvasPoint);
  const Rect r = node()->LocalRect();
  const float t = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.f, 1.f) : 0.f;
  return minValue + (maxValue - minValue) * t;
}

void Slider::OnPointerDown(Vec2 p) {
  if (IsInteractable()) SetValue(FromPoint(p));
}
void Slider::OnDrag(Vec2 p) {
  if (IsInteractable()) SetValue(FromPoint(p));
}
void Slider::OnTap(Vec2 p) {
  if (IsInteractable()) SetValue(FromPoint(p));
}

void Slider::Refresh() {
  const float span = maxValue - minValue;
  // Equal ends would divide by zero, so they show as empty.
  const float t = span != 0 ? (value_ - minValue) / span : 0.f;
  if (fill) fill->fillAmount = t;
  if (handle && node()) {
    const Rect r = node()->LocalRect();
    handle->localPosition.x = r.x + r.w * t;
  }
}

}  // namespace platform

#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Scrollable.h"
#include "platform/Tappable.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

namespace Brivane::Popups {

// One page of the help's text in its box. A text longer than the box shows as many whole lines
// as fit and scrolls by lines, so nothing is ever drawn outside the box: by the mouse wheel over
// it, by dragging it, and by the arrow keys and Page Up / Page Down while it shows. A bar at its
// right edge says how far down it is; it shows only when there is more than fits.
class PopupHelpPage : public platform::Component,
                      public platform::Tappable,
                      public platform::Scrollable {
 public:
  // The label on this node, which shows the lines in view.
  platform::Label* label = nullptr;
  // The page's whole text.
  std::string source;
  // The bar's track and its thumb, which the page moves and sizes.
  platform::Node* track = nullptr;
  platform::Node* thumb = nullptr;

  platform::Node* node() const override { return Component::node(); }
  void OnEnable() override;
  void Update(float dt) override;
  // What it follows (taps, keys, the settlement) comes in frames that run anyway.
  std::optional<double> UpdateDue(double) const override {
    return std::numeric_limits<double>::infinity();
  }

  // Moves the view by `lines` (positive: further down the text), within the text.
  void ScrollBy(int lines);
  void ScrollTo(int firstLine);
  int firstLine() const { return first_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& lines() const { return lines_; }
  int linesInView() const { return inView_; }
  bool scrolls() const { return lineCount() > inView_; }
  // Lays the text out again (the window's scale changed, or the text did).
  void Layout();

  // Scrollable: a wheel step is three lines, as text views scroll.
  void OnScroll(float steps) override;
  // Tappable: dragging moves the text with the pointer. The page is no stop of the keyboard's
  // focus: its keys work whatever has the focus.
  bool IsInteractable() const override { return false; }
  void SetPressed(bool) override {}
  void OnPointerDown(platform::Vec2 canvasPoint) override;
  void OnDrag(platform::Vec2 canvasPoint) override;
  void OnTap(platform::Vec2) override {}

  static constexpr int kLinesPerWheelStep = 3;

 private:
  void Show();
  // Whether a tap in the page's middle would reach it: nothing in front of the popup.
  bool InFront() const;

  std::vector<std::string> lines_;
  int first_ = 0;
  int inView_ = 1;
  float lineSkip_ = 24;
  // The scale and text the lines were laid out for.
  float laidOutScale_ = 0;
  std::string laidOutSource_;
  // The drag in progress: where it began and the first line then.
  float dragFromY_ = 0;
  int dragFromLine_ = 0;
};

}  // namespace Brivane::Popups

#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/NodeRef.h"

namespace platform {

class Engine;
class Node;
class Scrollable;
class Tappable;
class TextInputTarget;

// Hands the frame's input on: a tap to the topmost tappable under the pointer, typed text and
// keys to the focused text field, arrows and Tab to a keyboard focus that moves between the
// tappables a tap could reach, and Enter or Space to that focus. A right click, or a press held
// still on something that takes one, is a secondary tap. While an InputShield is up, nothing is
// handed on and a press being held is let go without a tap. A pointer press or a right click ends
// the keyboard focus, as the pointer and the keyboard take turns. The mouse wheel goes to the
// scrollable under the pointer.
class InputRouter {
 public:
  // How long a press is held still before it becomes a secondary tap, and how far it may wander.
  static constexpr double kLongPressSeconds = 0.5;
  static constexpr float kLongPressSlop = 12;

  explicit InputRouter(Engine& engine) : engine_(engine) {}

  void Push(InputEvent event) { events_.push_back(std::move(event)); }
  // Input waits to be handled, or a press is being held that may become a long press: either
  // way every frame counts.
  bool pending() const { return !events_.empty() || longPressArmed_; }
  // Handles everything pushed since the last frame, in order.
  void Process();
  // Lets go of what the old screen held: the pressed tappable, both focuses, and the input not
  // handled yet, which the player aimed at it.
  void Reset();
  // A node whose InputShield, while the node is active, keeps all input away from the screen.
  void AddShield(Node* node);
  bool shielded() const;

  bool KeyDown(Key key) const { return keysDown_[static_cast<size_t>(key)]; }
  TextInputTarget* focusedField() const { return focusedField_; }
  // Ends the edit of the field that had the focus before.
  void SetFocusedField(TextInputTarget* field);
  Tappable* keyboardFocus() const;
  // The topmost tappable under a canvas point, or nullptr if something else covers it.
  Tappable* HitTest(Vec2 canvasPoint) const;
  // The nearest scrollable at or above what is topmost under a canvas point, or nullptr.
  Scrollable* ScrollTargetAt(Vec2 canvasPoint) const;

 private:
  void HandleKey(const InputEvent& e);
  void SecondaryTap(Vec2 point);
  void CheckLongPress();
  // Lets go of the pressed tappable without a tap.
  void CancelPress();
  void MoveKeyboardFocus(Key key, bool backwards);
  Node* TopmostAt(Vec2 canvasPoint) const;
  void CollectTappables(Node* node, std::vector<Tappable*>& out) const;

  Engine& engine_;
  std::vector<InputEvent> events_;
  std::array<bool, static_cast<size_t>(Key::Count)> keysDown_{};
  NodeRef pressed_;
  // The press in progress: where and when it began, whether it may still become a long press,
  // and whether it did (its release is then no tap).
  Vec2 pressPoint_;
  double pressTime_ = 0;
  bool longPressArmed_ = false;
  bool pressWasLong_ = false;
  TextInputTarget* focusedField_ = nullptr;
  NodeRef keyboardFocus_;
  std::vector<NodeRef> shields_;
};

}  // namespace platform

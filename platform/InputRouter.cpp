/*
 * Turns queued host events into calls on tappables, text fields and scrollables, once a frame.
 * Process takes the queue, drops events while a shield is up, and otherwise finds the target by
 * walking the node trees or uses the focused field. A pointer press is remembered from its down
 * event to its release, and CheckLongPress looks at it after the frame's events. Pressed node,
 * keyboard focus and shields are held as NodeRef and looked up again at each use, so a node that
 * has gone away reads as null. Keys that neither the field nor a focused button consumes end up in
 * keysDown_ for the game's own code.
 */
#include "platform/InputRouter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Component.h"
#include "platform/Drawable.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Scrollable.h"
#include "platform/SubtreeGroup.h"
#include "platform/Tappable.h"
#include "platform/TextInputTarget.h"

namespace platform {
namespace {
// Such a group shuts out its own node and everything below it, for taps and keyboard focus alike.
bool BlocksTaps(const Node* node) {
  const SubtreeGroup* group = node->subtreeGroup();
  return group && !group->subtreeTakesTaps();
}

// Visits a node before its children and lets later hits overwrite earlier ones, so a child wins
// over its parent and a later sibling over an earlier one. A drawable that takes taps counts even
// without a Tappable, which is how a plain panel covers the buttons behind it. Children are tested
// even when the point lies outside their parent.
void CollectHits(Node* node, Vec2 p, Node*& topmost) {
  if (!node->activeSelf() || BlocksTaps(node)) return;
  bool target = false;
  for (auto& c : node->components()) {
    if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->takesTaps()) target = true;
    if (dynamic_cast<Tappable*>(c.get())) target = true;
  }
  if (target && node->ContainsWorldPoint(p)) topmost = node;
  for (auto& child : node->children()) CollectHits(child.get(), p, topmost);
}
}  // namespace

// Only clears state: neither SetPressed nor EndEdit is called on what was held. Shields stay
// registered.
void InputRouter::Reset() {
  events_.clear();
  pressed_ = {};
  longPressArmed_ = false;
  pressWasLong_ = false;
  keyboardFocus_ = {};
  focusedField_ = nullptr;
}

void InputRouter::AddShield(Node* node) { shields_.push_back(node->ref()); }

bool InputRouter::shielded() const {
  for (const NodeRef& ref : shields_)
    if (Node* n = ref.get(); n && n->activeInHierarchy()) return true;
  return false;
}

void InputRouter::CancelPress() {
  Node* n = pressed_.get();
  // The press is forgotten before SetPressed runs, so code called from there already finds no
  // press in progress.
  pressed_ = {};
  longPressArmed_ = false;
  pressWasLong_ = false;
  if (!n) return;
  if (auto* t = n->GetComponent<Tappable>()) t->SetPressed(false);
}

void InputRouter::SetFocusedField(TextInputTarget* field) {
  if (focusedField_ == field) return;
  TextInputTarget* previous = focusedField_;
  // The new field is in place before the old one ends its edit, so a call back into here with the
  // same field returns at once.
  focusedField_ = field;
  if (previous) previous->EndEdit();
}

// The node stays remembered while it is inactive or shielded, so the focus shows again once that
// passes.
Tappable* InputRouter::keyboardFocus() const {
  Node* n = keyboardFocus_.get();
  if (!n || !n->activeInHierarchy() || shielded()) return nullptr;
  return n->GetComponent<Tappable>();
}

Node* InputRouter::TopmostAt(Vec2 canvasPoint) const {
  Node* topmost = nullptr;
  CollectHits(engine_.sceneRoot(), canvasPoint, topmost);
  // Searched second, so a hit under the persistent root wins over one in the scene.
  CollectHits(engine_.persistentRoot(), canvasPoint, topmost);
  return topmost;
}

Tappable* InputRouter::HitTest(Vec2 canvasPoint) const {
  // The tap goes to the nearest tappable at or above what was hit.
  for (Node* n = TopmostAt(canvasPoint); n; n = n->parent())
    if (auto* t = n->GetComponent<Tappable>()) return t;
  return nullptr;
}

Scrollable* InputRouter::ScrollTargetAt(Vec2 canvasPoint) const {
  for (Node* n = TopmostAt(canvasPoint); n; n = n->parent())
    if (auto* s = n->GetComponent<Scrollable>()) return s;
  return nullptr;
}

void InputRouter::Process() {
  // A key therefore reads as down for one frame, the one in which its event was handled.
  keysDown_.fill(false);
  std::erase_if(shields_, [](const NodeRef& ref) { return !ref.alive(); });
  // The loop runs over its own list, since a handler may push input; that waits for the next
  // Process.
  auto events = std::move(events_);
  events_.clear();
  for (auto& e : events) {
    // Asked for each event: a tap earlier in the frame may have raised the shield.
    if (shielded()) {
      if (e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::PointerUp ||
          e.type == InputEvent::Type::PointerCancel)
        CancelPress();
      continue;
    }
    switch (e.type) {
      case InputEvent::Type::PointerDown: {
        // A player back on the pointer is done with the keyboard: the focus frame goes, and Enter
        // or Space are the screen's again until Tab or an arrow brings the focus back.
        keyboardFocus_ = {};
        Tappable* t = HitTest(e.point);
        // A tap anywhere but on the focused field itself ends its edit.
        if (focusedField_ && dynamic_cast<TextInputTarget*>(t) != focusedField_)
          SetFocusedField(nullptr);
        // An empty reference when nothing tappable was hit, so the later move and release find no
        // target.
        pressed_ = t ? t->node()->ref() : NodeRef();
        pressPoint_ = e.point;
        pressTime_ = engine_.time();
        longPressArmed_ = t && t->TakesSecondaryTap();
        pressWasLong_ = false;
        if (t) {
          t->SetPressed(true);
          t->OnPointerDown(e.point);
        }
        break;
      }
      case InputEvent::Type::PointerMove:
        // Once too far, the press stays disarmed even if the pointer returns. From (100, 100) to
        // (109, 108) is about 12.04 units, just over the limit of 12.
        if (std::hypot(e.point.x - pressPoint_.x, e.point.y - pressPoint_.y) > kLongPressSlop)
          longPressArmed_ = false;
        if (Node* n = pressed_.get())
          if (auto* t = n->GetComponent<Tappable>()) t->OnDrag(e.point);
        break;
      case InputEvent::Type::PointerUp: {
        Node* n = pressed_.get();
        pressed_ = {};
        longPressArmed_ = false;
        if (!n) break;
        auto* t = n->GetComponent<Tappable>();
        if (!t) break;
        t->SetPressed(false);
        t->OnPointerUp(e.point);
        // A tap needs the release to land on the same tappable, still active after OnPointerUp and
        // not covered by something else. A press that already became a secondary tap gives none.
        if (!pressWasLong_ && n->activeInHierarchy() && HitTest(e.point) == t) t->OnTap(e.point);
        break;
      }
      case InputEvent::Type::SecondaryTap:
        SecondaryTap(e.point);
        break;
      case InputEvent::Type::PointerCancel:
        CancelPress();
        break;
      case InputEvent::Type::Key:
        HandleKey(e);
        break;
      case InputEvent::Type::Text:
        if (focusedField_) focusedField_->InsertText(e.text);
        break;
      case InputEvent::Type::Composition:
        if (focusedField_) focusedField_->SetComposition(e.text);
        break;
      case InputEvent::Type::Wheel:
        if (Scrollable* s = ScrollTargetAt(e.point)) s->OnScroll(e.wheel);
        break;
    }
  }
  // Runs after the events, so a release or a large move in this frame stops the long press first.
  CheckLongPress();
}

void InputRouter::SecondaryTap(Vec2 point) {
  keyboardFocus_ = {};
  if (Tappable* t = HitTest(point); t && t->IsInteractable()) t->OnSecondaryTap(point);
}

void InputRouter::CheckLongPress() {
  // The small allowance keeps rounding in the time difference from delaying the long press by a
  // frame: a press at 2.0 s is due at 2.5 s.
  if (!longPressArmed_ || engine_.time() - pressTime_ < kLongPressSeconds - 1e-9) return;
  // Disarmed before the checks below, so a press gets one chance and pending() no longer holds
  // frames for it.
  longPressArmed_ = false;
  Node* n = pressed_.get();
  auto* t = n ? n->GetComponent<Tappable>() : nullptr;
  // Tested at the point where the press began, so something that has since come to cover it
  // prevents the secondary tap.
  if (!t || !n->activeInHierarchy() || HitTest(pressPoint_) != t) return;
  pressWasLong_ = true;
  t->OnSecondaryTap(pressPoint_);
}

// While a field is focused, returning early keeps its keys out of keysDown_, so typing does not
// trigger the screen's shortcuts. Tab is the exception: it ends the edit and goes on to move the
// keyboard focus.
void InputRouter::HandleKey(const InputEvent& e) {
  if (focusedField_) {
    switch (e.key) {
      case Key::Backspace:
        focusedField_->Backspace();
        return;
      case Key::Enter:
        focusedField_->Submit();
        return;
      case Key::Back:
        focusedField_->Cancel();
        return;
      case Key::Tab:
        focusedField_->EndEdit();
        break;
      default:
        return;  // other keys belong to the text being typed
    }
  }
  switch (e.key) {
    case Key::Tab:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
      MoveKeyboardFocus(e.key, e.shift);
      break;
    case Key::Enter:
    case Key::Space:
      // A key that presses the button in focus is spent on it: the screen's own use of the key
      // (Space rebets at the table) waits until no button has the focus.
      if (Tappable* t = keyboardFocus(); t && t->IsInteractable()) {
        t->OnTap(t->node()->position().xy());
        // Skips the line that records the key.
        return;
      }
      break;
    default:
      break;
  }
  keysDown_[static_cast<size_t>(e.key)] = true;
}

// Parents come before children and siblings keep their order, which makes this the Tab order.
void InputRouter::CollectTappables(Node* node, std::vector<Tappable*>& out) const {
  if (!node->activeSelf() || BlocksTaps(node)) return;
  if (auto* t = node->GetComponent<Tappable>(); t && t->IsInteractable()) out.push_back(t);
  for (auto& child : node->children()) CollectTappables(child.get(), out);
}

void InputRouter::MoveKeyboardFocus(Key key, bool backwards) {
  std::vector<Tappable*> all;
  CollectTappables(engine_.sceneRoot(), all);
  CollectTappables(engine_.persistentRoot(), all);
  // Only what a tap could reach: a popup covering the screen keeps the focus inside it.
  std::erase_if(all, [this](Tappable* t) { return HitTest(t->node()->position().xy()) != t; });
  if (all.empty()) return;
  Tappable* current = keyboardFocus();
  // Not found when there is no focus or the focused tappable is no longer reachable; Tab and
  // arrows then both start at the first one.
  auto it = std::find(all.begin(), all.end(), current);
  if (key == Key::Tab || it == all.end()) {
    if (it == all.end()) {
      keyboardFocus_ = all.front()->node()->ref();
      return;
    }
    const auto n = static_cast<long>(all.size());
    // Stepping back adds n - 1 to avoid a negative index: with 4 entries, index 0 goes back to (0
    // + 3) % 4 = 3, and index 3 goes forward to 0.
    long index = (it - all.begin() + (backwards ? n - 1 : 1)) % n;
    keyboardFocus_ = all[static_cast<size_t>(index)]->node()->ref();
    return;
  }
  const Vec2 from = current->node()->position().xy();
  const Vec2 dir = key == Key::Left    ? Vec2{-1, 0}
                   : key == Key::Right ? Vec2{1, 0}
                   : key == Key::Up    ? Vec2{0, 1}
                                       : Vec2{0, -1};
  Tappable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Tappable* t : all) {
    if (t == current) continue;
    const Vec2 d = t->node()->position().xy() - from;
    const float along = d.x * dir.x + d.y * dir.y;
    // Skips what lies behind, level with, or at most one unit ahead of the current one.
    if (along <= 1) continue;
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    // Sideways distance counts double, favouring what lies straight ahead. Going right, a target
    // at (100, 0) scores 100 and beats a nearer one at (60, 30), which scores 60 + 2 * 30 = 120.
    // On a tie the earlier one stays.
    const float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = t;
    }
  }
  if (best) keyboardFocus_ = best->node()->ref();
}

}  // namespace platform

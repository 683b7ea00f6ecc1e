/*
 * Takes a popup from activation through its tweens to the callback run at its end. Show() wakes
 * the node and calls the virtual Open(); SlideIn() and SlideOut() pair a movement with the open
 * flag, and FinishDialog() switches the node off and deals with `_okCallback`. Actions stored by
 * name can serve as tween completions through the RunAni functions.
 */
#include "GameCore/Dialog/DialogHandler.h"

#include <utility>

#include "platform/Node.h"
#include "platform/NodeRef.h"
#include "platform/Tween.h"

namespace Core::Dialog {
namespace {

void Finish(platform::TweenHandle tween, DialogHandler::Action action) {
  if (action) tween.OnComplete(std::move(action));
}

}  // namespace

void DialogHandler::Awake() {
  if (!rectTransform_) rectTransform_ = node();
}

// A popup whose holder was switched off reads as closed here even while `open_` is still true.
bool DialogHandler::isOpen() const { return open_ && node()->activeInHierarchy(); }

void DialogHandler::Show(const Action& prepare) {
  // The holder goes first: under an inactive parent the popup would not become active, and
  // `prepare` would run before Awake().
  if (platform::Node* holder = node()->parent()) holder->SetActive(true);
  node()->SetActive(true);
  if (prepare) prepare();
  Open();
}

void DialogHandler::SlideIn() {
  MoveIn();
  // The qualified name bypasses virtual dispatch; a plain Open() would recurse endlessly when an
  // override calls SlideIn().
  DialogHandler::Open();
}

void DialogHandler::SlideOut(Action finish) {
  MoveOut(std::move(finish));
  DialogHandler::Close();
}

void DialogHandler::MoveIn() {
  // With Slide::Y(2000, 0.3f) the popup enters to y 0 and leaves to y 2000; with Slide::ScaleY the
  // scale goes to 1 and back to 0, and `parked` is unused.
  if (slide_.scalesY)
    RunScaleY(1, slide_.openSeconds);
  else
    RunAnimationY(0, slide_.openSeconds);
}

void DialogHandler::MoveOut(Action finish) {
  if (slide_.scalesY)
    RunScaleY(0, slide_.closeSeconds, std::move(finish));
  else
    RunAnimationY(slide_.parked, slide_.closeSeconds, std::move(finish));
}

void DialogHandler::FinishDialog(Holder holder, End end) {
  platform::Node* parent = holder == Holder::Kept ? nullptr : node()->parent();
  if (parent && holder == Holder::OffFirst) parent->SetActive(false);
  node()->SetActive(false);
  if (parent && holder == Holder::Off) parent->SetActive(false);
  if (!_okCallback || end == End::None) return;
  if (end == End::Run) {
    _okCallback();
    return;
  }
  // Clearing the member after the call instead would wipe a callback set during it.
  Action callback = std::move(_okCallback);
  _okCallback = nullptr;
  callback();
}

platform::Node* DialogHandler::Rect() {
  // Open() may come before the first activation has run the set-up.
  if (!rectTransform_) rectTransform_ = node();
  return rectTransform_;
}

void DialogHandler::RunScaleY(float end, float duration, Action action) {
  Finish(platform::Tween::ScaleY(Rect(), end, duration), std::move(action));
}

void DialogHandler::RunAnimation(platform::Vec2 end, float duration, Action action) {
  Finish(platform::Tween::MoveAnchored(Rect(), end, duration), std::move(action));
}

void DialogHandler::RunAnimationX(float end, float duration, Action action) {
  Finish(platform::Tween::MoveX(Rect(), end, duration), std::move(action));
}

void DialogHandler::RunAnimationY(float end, float duration, Action action) {
  Finish(platform::Tween::MoveY(Rect(), end, duration), std::move(action));
}

bool DialogHandler::AddAction(std::string methodName, HandlerEvent evt) {
  // An empty function is refused because calling it in Run() would throw.
  if (!evt) return false;
  // emplace leaves an existing entry untouched, so replacing an action takes RemoveAction() first.
  return listHandler_.emplace(std::move(methodName), std::move(evt)).second;
}

void DialogHandler::RemoveAction(std::string_view methodName) {
  if (auto it = listHandler_.find(methodName); it != listHandler_.end()) listHandler_.erase(it);
}

bool DialogHandler::HasAction(std::string_view key) const {
  return listHandler_.find(key) != listHandler_.end();
}

void DialogHandler::Run(std::string_view key) {
  auto it = listHandler_.find(key);
  if (it == listHandler_.end()) return;
  // A copy, so that an action that removes itself does not pull the ground from under itself.
  HandlerEvent action = it->second;
  action();
}

DialogHandler::Action DialogHandler::NamedCompletion(std::string key) {
  // The popup's node may be gone when the tween ends (the tween dies with its target, but the
  // rectangle need not be the popup's own node).
  platform::NodeRef self = node()->ref();
  // The key is looked up when the tween completes, so actions added or removed during the movement
  // count.
  return [this, self, key = std::move(key)] {
    if (self.alive()) Run(key);
  };
}

void DialogHandler::RunAni(platform::Vec2 end, float duration, std::string key) {
  RunAnimation(end, duration, NamedCompletion(std::move(key)));
}

void DialogHandler::RunAniX(float end, float duration, std::string key) {
  RunAnimationX(end, duration, NamedCompletion(std::move(key)));
}

void DialogHandler::RunAniY(float end, float duration, std::string key) {
  RunAnimationY(end, duration, key.empty() ? Action() : NamedCompletion(std::move(key)));
}

}  // namespace Core::Dialog

/*
 * Starts movement tweens on a node, with an optional callback on completion. The MoveBy functions
 * add a distance to the current local position and pass the absolute target to their MoveTo
 * counterparts. With a null node nothing starts and the callback does not run, so callers cannot
 * count on it to continue a sequence.
 */
#include "GameCore/Util/Action.h"

#include <utility>

#include "platform/Node.h"
#include "platform/Tween.h"

namespace Core::Util {
namespace {

void Then(platform::TweenHandle tween, Action::Callback callback) {
  // An empty callback is not registered at all.
  if (callback) tween.OnComplete(std::move(callback));
}

}  // namespace

void Action::MoveToX(platform::Node* transform, float x, float duration, Callback _callback) {
  if (!transform) return;
  Then(platform::Tween::MoveX(transform, x, duration), std::move(_callback));
}

void Action::MoveToY(platform::Node* transform, float y, float duration, Callback _callback) {
  if (!transform) return;
  Then(platform::Tween::MoveY(transform, y, duration), std::move(_callback));
}

void Action::MoveTo(platform::Node* transform, float x, float y, float duration,
                    Callback _callback) {
  if (!transform) return;
  // The target's z is 0 whatever the node's present depth.
  Then(platform::Tween::MoveLocal(transform, {x, y, 0}, duration), std::move(_callback));
}

void Action::MoveByX(platform::Node* transform, float distanceX, float duration,
                     Callback _callback) {
  if (!transform) return;
  // The target is fixed at the call: from 100 a distance of 50 aims at 150, but called again at
  // 120 it aims at 170.
  MoveToX(transform, transform->localPosition.x + distanceX, duration, std::move(_callback));
}

void Action::MoveByY(platform::Node* transform, float distanceY, float duration,
                     Callback _callback) {
  if (!transform) return;
  MoveToY(transform, transform->localPosition.y + distanceY, duration, std::move(_callback));
}

void Action::MoveBy(platform::Node* transform, float distanceX, float distanceY, float duration,
                    Callback _callback) {
  if (!transform) return;
  const platform::Vec3 p = transform->localPosition;
  MoveTo(transform, p.x + distanceX, p.y + distanceY, duration, std::move(_callback));
}

}  // namespace Core::Util

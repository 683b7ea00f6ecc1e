#pragma once

#include <functional>

namespace platform {
class Node;
}

namespace Core::Util {

// Short movements of a node's local position with the default ease; the callback, if given,
// runs when the movement ends.
class Action {
 public:
  using Callback = std::function<void()>;

  static void MoveToX(platform::Node* transform, float x, float duration, Callback _callback = {});
  static void MoveToY(platform::Node* transform, float y, float duration, Callback _callback = {});
  static void MoveTo(platform::Node* transform, float x, float y, float duration,
                     Callback _callback = {});
  static void MoveByX(platform::Node* transform, float distanceX, float duration,
                      Callback _callback = {});
  static void MoveByY(platform::Node* transform, float distanceY, float duration,
                      Callback _callback = {});
  static void MoveBy(platform::Node* transform, float distanceX, float distanceY, float duration,
                     Callback _callback = {});
};

}  // namespace Core::Util

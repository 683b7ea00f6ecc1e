#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/NodeRef.h"

namespace platform {

class Drawable;
class Fillable;
class Node;

enum class LoopType { Restart, Yoyo };

// Everything the tween runner knows about one tween or sequence.
struct TweenState {
  std::string id;
  NodeRef target;
  bool hasTarget = false;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  std::function<void()> capture;     // reads the start values when the tween starts
  std::function<void(float)> apply;  // applies eased progress 0..1
  std::function<void()> onComplete;

  struct Child {
    std::shared_ptr<TweenState> tween;
    float at = 0;
  };
  struct Callback {
    float at = 0;
    std::function<void()> fn;
    bool fired = false;
  };
  bool isSequence = false;
  std::vector<Child> children;
  std::vector<Callback> callbacks;
  float lastAppendAt = 0;

  float elapsed = 0;
  bool started = false;
  bool killed = false;
  bool completed = false;
  bool nested = false;  // owned by a sequence
  long lastLoop = -1;

  float LoopDuration() const;
  float TotalDuration() const;  // infinite for endless loops
  // The local time, from `local` on, of its next step that a frame must not be stepped over:
  // its start (its start values are read then), a callback, a child's start, or a new loop that
  // arms the callbacks again. In between, its values only follow the clock.
  float NextChange(float local) const;
  bool HasCallbacks() const;
};

// A running tween. Setters return the handle so that calls chain.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetId(std::string id);
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetDelay(float seconds);
  void Kill();
  bool active() const;
  const std::shared_ptr<TweenState>& state() const { return state_; }

 protected:
  std::shared_ptr<TweenState> state_;
};

// Tweens placed one after another (Append) or together (Join), with pauses and callbacks.
class Sequence : public TweenHandle {
 public:
  explicit Sequence(std::shared_ptr<TweenState> state) : TweenHandle(std::move(state)) {}
  Sequence& Append(const TweenHandle& tween);
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
};

// Tween factories. Every tween is bound to its target's life: it dies, without completing,
// when the node is destroyed. The default ease is out-quadratic.
class Tween {
 public:
  static TweenHandle MoveLocal(Node* node, Vec3 to, float seconds);
  static TweenHandle Move(Node* node, Vec3 worldTo, float seconds);
  static TweenHandle MoveX(Node* node, float x, float seconds);  // anchored (local) x
  static TweenHandle MoveY(Node* node, float y, float seconds);  // anchored (local) y
  static TweenHandle MoveWorldY(Node* node, float y, float seconds);
  static TweenHandle MoveAnchored(Node* node, Vec2 to, float seconds);
  static TweenHandle Scale(Node* node, Vec3 to, float seconds);
  static TweenHandle Scale(Node* node, float uniform, float seconds);
  static TweenHandle ScaleY(Node* node, float y, float seconds);
  static TweenHandle RotateZ(Node* node, float degrees, float seconds);
  // Fades and colour tweens change the first image or label of the graphic's node.
  static TweenHandle Fade(Drawable* graphic, float alpha, float seconds);
  static TweenHandle ColorTo(Drawable* graphic, Color to, float seconds);
  static TweenHandle Fill(Fillable* image, float amount, float seconds);
  // A number from `from` to `to`; `owner` (optional) bounds its life.
  static TweenHandle Value(Node* owner, float from, float to, float seconds,
                           std::function<void(float)> set);
  static Sequence NewSequence(Node* owner = nullptr);
};

// Runs the tweens of one engine.
class TweenManager {
 public:
  void Add(const std::shared_ptr<TweenState>& tween);
  // Advances every tween by dt, then runs the completions that fell due.
  void Step(float dt);
  // Seconds until a step has more to do than move values along: a start, a callback, an end.
  double TimeToNextChange() const;
  void Kill(const std::string& id);
  void KillTarget(const Node* node);
  bool IsActive(const std::string& id) const;
  int Count() const;
  void Clear();

 private:
  void Seek(TweenState& t, float local, std::vector<std::function<void()>>& due);
  std::vector<std::shared_ptr<TweenState>> running_;
  std::vector<std::shared_ptr<TweenState>> addedDuringStep_;
  // Tweens that finished in this step, until their completions have run; a kill reaches them.
  std::vector<std::shared_ptr<TweenState>> completing_;
  bool stepping_ = false;
};

// Static controls over the current engine's tweens.
class Tweens {
 public:
  static void Kill(const std::string& id);  // stops them without completing
  static void Kill(const Node* target);
  static bool IsActive(const std::string& id);
  static int Count();
};

}  // namespace platform

/*
 * Animates node properties and plain numbers over time, alone or arranged in sequences. A factory
 * builds a shared TweenState, whose closures read the start value and write the blended one, and
 * adds it to the current engine's TweenManager. Handles edit that same state, so settings chained
 * right after creation are in place before the next Step. Step advances the clocks, and Seek turns
 * elapsed time into a loop and a position in it, recursing into a sequence's children. User
 * callbacks of sequences and completions are collected on the way and run once the walk is over.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Component.h"
#include "platform/Drawable.h"
#include "platform/Engine.h"
#include "platform/Fillable.h"
#include "platform/Node.h"

namespace platform {

// Length of one loop without the tween's own delay. A sequence works it out afresh from its parts,
// so changing a child's delay later still moves the end. lastAppendAt counts because a trailing
// pause leaves neither a child nor a callback behind.
float TweenState::LoopDuration() const {
  if (!isSequence) return duration;
  float end = 0;
  for (auto& c : children) end = std::max(end, c.at + c.tween->TotalDuration());
  for (auto& c : callbacks) end = std::max(end, c.at);
  return std::max(end, lastAppendAt);
}

// The delay is spent once, before the first loop: delay 0.5, duration 1 and 3 loops give 3.5.
float TweenState::TotalDuration() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return delay + LoopDuration() * static_cast<float>(std::max(loops, 1));
}

bool TweenState::HasCallbacks() const {
  if (!callbacks.empty()) return true;
  for (const auto& c : children)
    if (c.tween->HasCallbacks()) return true;
  return false;
}

float TweenState::NextChange(float local) const {
  constexpr float kNever = std::numeric_limits<float>::infinity();
  if (killed) return kNever;
  // Local time 0 is the end of the delay, which is when Seek reads the start values.
  if (!started) return 0;
  if (!isSequence) return kNever;
  const float loopDuration = LoopDuration();
  // Nothing to look ahead in, or callbacks at mirrored times: every frame, to be safe.
  if (loopDuration <= 0 || loopType == LoopType::Yoyo) return local;
  // The loop as Seek finds it.
  const auto loop = static_cast<long>(std::floor(local / loopDuration));
  if (loops >= 0 && loop >= std::max(loops, 1)) return kNever;
  const float loopStart = static_cast<float>(loop) * loopDuration;
  const float within = local - loopStart;
  float next = kNever;
  for (const auto& cb : callbacks)
    if (!cb.fired) next = std::min(next, loopStart + cb.at);
  for (const auto& child : children) {
    const TweenState& c = *child.tween;
    // The child's own delay is included because Seek starts it only once that has passed too.
    const float childStart = loopStart + child.at + c.delay;
    if (!c.started) {
      next = std::min(next, childStart);
    } else if (c.isSequence && within < child.at) {
      next = std::min(next, childStart);  // a new loop comes back to it
    } else if (c.isSequence) {
      // The same clamp and shift as in Seek. The answer is then moved back to this sequence's
      // time: in the first loop, a child at 2 with delay 0.5 and a callback at its own 1 gives
      // 3.5.
      const float childLocal = std::min(within - child.at, c.TotalDuration()) - c.delay;
      next = std::min(next, childStart + c.NextChange(childLocal));
    }
  }
  // A new loop arms the callbacks again, so its start matters only where there are some.
  if (loops != 1 && HasCallbacks()) next = std::min(next, loopStart + loopDuration);
  return next;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  // Factories return an empty handle for a null target, so each setter passes over a missing state
  // and the chain still works.
  if (state_) state_->onComplete = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetId(std::string id) {
  if (state_) state_->id = std::move(id);
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (state_) {
    // A negative count means endless and 0 is taken as 1.
    state_->loops = loops == 0 ? 1 : loops;
    state_->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (state_) state_->delay = std::max(0.f, seconds);
  return *this;
}
void TweenHandle::Kill() {
  // Only sets the flag: the next Step drops the tween, its values stay where they are, and its
  // completion does not run.
  if (state_) state_->killed = true;
}
bool TweenHandle::active() const { return state_ && !state_->killed && !state_->completed; }

namespace {
// Takes a tween out of the runner so that the sequence drives it.
void Adopt(const std::shared_ptr<TweenState>& child) { child->nested = true; }
}  // namespace

// Starts the tween at the sequence's current end: a 1 s tween, then a 0.5 s one, start at 0 and 1
// and make a length of 1.5. An empty handle is skipped and takes up no time.
Sequence& Sequence::Append(const TweenHandle& tween) {
  if (!state_ || !tween.state()) return *this;
  // Read before the child is added, or the child's own length would push back its start.
  const float at = state_->LoopDuration();
  Adopt(tween.state());
  state_->children.push_back({tween.state(), at});
  state_->lastAppendAt = at;
  return *this;
}

// Starts together with the last appended tween and leaves lastAppendAt alone. Joining 2 s to an
// appended 1 s makes the next Append start at 2.
Sequence& Sequence::Join(const TweenHandle& tween) {
  if (!state_ || !tween.state()) return *this;
  Adopt(tween.state());
  state_->children.push_back({tween.state(), state_->lastAppendAt});
  return *this;
}

// `at` is measured from the start of the loop. Later Joins still line up with the last Append, not
// with this tween.
Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  if (!state_ || !tween.state()) return *this;
  Adopt(tween.state());
  state_->children.push_back({tween.state(), at});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!state_) return *this;
  const float at = state_->LoopDuration();
  // Set to the end of the pause: after a 1 s tween, a 0.5 s pause gives 1.5, where both the next
  // Append and a Join now start.
  state_->lastAppendAt = at + std::max(0.f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (!state_) return *this;
  // Placed at the current end, so it fires when everything added so far is over; later additions
  // do not move it.
  state_->callbacks.push_back({state_->LoopDuration(), std::move(fn)});
  return *this;
}

namespace {

TweenHandle Make(Node* target, float seconds, std::function<void()> capture,
                 std::function<void(float)> apply) {
  auto s = std::make_shared<TweenState>();
  // Without a target the tween is bound to no node, and only its end, a kill or Clear stops it.
  if (target) {
    s->target = target->ref();
    s->hasTarget = true;
  }
  s->duration = std::max(0.f, seconds);
  s->capture = std::move(capture);
  s->apply = std::move(apply);
  Engine::Current().tweens().Add(s);
  return TweenHandle(s);
}

// Tween of one node property, from its value at the start to `to`.
template <class T, class Get, class Set>
TweenHandle Property(Node* node, T to, float seconds, Get get, Set set) {
  if (!node) return {};
  // Shared by the two closures: capture fills it when the tween starts, not when it is created. A
  // tween placed later in a sequence thus begins from wherever the earlier ones left the node.
  auto from = std::make_shared<T>();
  NodeRef ref = node->ref();
  return Make(
      node, seconds,
      [ref, from, get] {
        if (Node* n = ref.get()) *from = get(*n);
      },
      [ref, from, to, set](float p) {
        if (Node* n = ref.get()) set(*n, Lerp(*from, to, p));
      });
}

}  // namespace

TweenHandle Tween::MoveLocal(Node* node, Vec3 to, float seconds) {
  return Property(
      node, to, seconds, [](Node& n) { return n.localPosition; },
      [](Node& n, Vec3 v) { n.localPosition = v; });
}

TweenHandle Tween::Move(Node* node, Vec3 worldTo, float seconds) {
  return Property(
      node, worldTo, seconds, [](Node& n) { return n.position(); },
      [](Node& n, Vec3 v) { n.SetPosition(v); });
}

// Writes x alone, so a MoveY can run on the same node at the same time.
TweenHandle Tween::MoveX(Node* node, float x, float seconds) {
  return Property(
      node, x, seconds, [](Node& n) { return n.localPosition.x; },
      [](Node& n, float v) { n.localPosition.x = v; });
}

TweenHandle Tween::MoveY(Node* node, float y, float seconds) {
  return Property(
      node, y, seconds, [](Node& n) { return n.localPosition.y; },
      [](Node& n, float v) { n.localPosition.y = v; });
}

TweenHandle Tween::MoveWorldY(Node* node, float y, float seconds) {
  return Property(
      node, y, seconds, [](Node& n) { return n.position().y; },
      [](Node& n, float v) {
        // The position is read again on each step and only y replaced, so that x and z stay free
        // to change meanwhile.
        Vec3 p = n.position();
        p.y = v;
        n.SetPosition(p);
      });
}

// The z passed here only fills the vector; the setter keeps whatever z the node has at that
// moment.
TweenHandle Tween::MoveAnchored(Node* node, Vec2 to, float seconds) {
  return Property(
      node, Vec3(to.x, to.y, node ? node->localPosition.z : 0), seconds,
      [](Node& n) { return n.localPosition; },
      [](Node& n, Vec3 v) { n.localPosition = Vec3(v.x, v.y, n.localPosition.z); });
}

TweenHandle Tween::Scale(Node* node, Vec3 to, float seconds) {
  return Property(
      node, to, seconds, [](Node& n) { return n.localScale; },
      [](Node& n, Vec3 v) { n.localScale = v; });
}

TweenHandle Tween::Scale(Node* node, float uniform, float seconds) {
  return Scale(node, Vec3(uniform, uniform, uniform), seconds);
}

TweenHandle Tween::ScaleY(Node* node, float y, float seconds) {
  return Property(
      node, y, seconds, [](Node& n) { return n.localScale.y; },
      [](Node& n, float v) { n.localScale.y = v; });
}

TweenHandle Tween::RotateZ(Node* node, float degrees, float seconds) {
  return Property(
      node, degrees, seconds, [](Node& n) { return n.localRotation; },
      [](Node& n, float v) { n.localRotation = v; });
}

TweenHandle Tween::Fade(Drawable* graphic, float alpha, float seconds) {
  if (!graphic) return {};
  // The closures hold the node, not the graphic, and look the graphic up on each use, so no
  // pointer to a removed component is kept.
  Node* node = graphic->node();
  return Property(
      node, alpha, seconds,
      [](Node& n) {
        auto* g = n.GetComponent<Drawable>();
        return g ? g->GetColor().a : 1.f;
      },
      [](Node& n, float v) {
        if (auto* g = n.GetComponent<Drawable>()) {
          Color c = g->GetColor();
          c.a = v;
          g->SetColor(c);
        }
      });
}

// Blends alpha along with the colour, so when a Fade runs on the same node, the one stepped later
// decides the alpha.
TweenHandle Tween::ColorTo(Drawable* graphic, Color to, float seconds) {
  if (!graphic) return {};
  auto from = std::make_shared<Color>();
  NodeRef ref = graphic->node()->ref();
  return Make(
      graphic->node(), seconds,
      [ref, from] {
        if (Node* n = ref.get())
          if (auto* g = n->GetComponent<Drawable>()) *from = g->GetColor();
      },
      [ref, from, to](float p) {
        if (Node* n = ref.get())
          if (auto* g = n->GetComponent<Drawable>())
            g->SetColor({Lerp(from->r, to.r, p), Lerp(from->g, to.g, p), Lerp(from->b, to.b, p),
                         Lerp(from->a, to.a, p)});
      });
}

TweenHandle Tween::Fill(Fillable* image, float amount, float seconds) {
  if (!image) return {};
  return Property(
      image->node(), amount, seconds,
      [](Node& n) {
        auto* i = n.GetComponent<Fillable>();
        return i ? i->GetFill() : 1.f;
      },
      [](Node& n, float v) {
        if (auto* i = n.GetComponent<Fillable>()) i->SetFill(v);
      });
}

TweenHandle Tween::Value(Node* owner, float from, float to, float seconds,
                         std::function<void(float)> set) {
  // Has no capture, as the start value is given. `set` is called from within Step's walk over the
  // tweens.
  return Make(owner, seconds, nullptr,
              [from, to, set = std::move(set)](float p) { set(Lerp(from, to, p)); });
}

// Already registered while still empty. It has to be filled before the next Step, which would find
// a length of 0, complete it and drop it.
Sequence Tween::NewSequence(Node* owner) {
  auto s = std::make_shared<TweenState>();
  s->isSequence = true;
  s->ease = Ease::Linear;  // a sequence runs its children on their own curves
  if (owner) {
    s->target = owner->ref();
    s->hasTarget = true;
  }
  Engine::Current().tweens().Add(s);
  return Sequence(s);
}

// A setter given to Value may create tweens during the walk over running_; they wait in the second
// list so that the walk's iterators stay valid.
void TweenManager::Add(const std::shared_ptr<TweenState>& tween) {
  (stepping_ ? addedDuringStep_ : running_).push_back(tween);
}

// Puts a tween at `local` seconds after its delay. Sequence callbacks that fall due are added to
// `due` instead of being called, since they could change the lists being walked.
void TweenManager::Seek(TweenState& t, float local, std::vector<std::function<void()>>& due) {
  if (t.killed) return;
  if (t.hasTarget && !t.target.alive()) {
    t.killed = true;
    return;
  }
  // Still in the delay: the start values are not read yet.
  if (local < 0) return;
  if (!t.started) {
    // Captured once only, so later loops run from the same start values.
    t.started = true;
    if (t.capture) t.capture();
  }
  const float loopDuration = t.LoopDuration();
  long loop = 0;
  // With no length there is no division, and the tween goes straight to its end.
  float within = loopDuration;
  if (loopDuration > 0) {
    loop = static_cast<long>(std::floor(local / loopDuration));
    within = local - static_cast<float>(loop) * loopDuration;
    // Past the last loop, hold its end rather than wrap to a start. With duration 2 and 3 loops,
    // local 4.5 is loop 2 at 0.5, while local 6 would be loop 3 and becomes loop 2 at 2.
    if (t.loops >= 0 && loop >= std::max(t.loops, 1)) {
      loop = std::max(t.loops, 1) - 1;
      within = loopDuration;
    }
  }
  // Odd loops run backwards, so a tween with two Yoyo loops finishes at its start value.
  if (t.loopType == LoopType::Yoyo && loop % 2 == 1) within = loopDuration - within;

  if (!t.isSequence) {
    const float p = loopDuration > 0 ? within / loopDuration : 1.f;
    if (t.apply) t.apply(Evaluate(t.ease, p));
    return;
  }
  // A frame rarely lands exactly on a loop's end, so the remainder of the old loop is made up here
  // before the new one is applied.
  if (loop != t.lastLoop) {
    // Finish the loop that just ended: its children at their ends, its last callbacks fired.
    if (t.lastLoop >= 0) {
      for (auto& child : t.children)
        Seek(*child.tween, child.tween->TotalDuration() - child.tween->delay, due);
      for (auto& cb : t.callbacks)
        if (!cb.fired && cb.fn) due.push_back(cb.fn);
    }
    // Armed again for the new loop; `fired` limits a callback to once per loop.
    for (auto& c : t.callbacks) c.fired = false;
    t.lastLoop = loop;
  }
  for (auto& child : t.children) {
    TweenState& c = *child.tween;
    if (within >= child.at) {
      // Clamping holds a finished child at its end, and subtracting the delay gives its local
      // time. A child at 1 with delay 0.2 and duration 0.5, seen at 2, gets min(1, 0.7) - 0.2 =
      // 0.5.
      Seek(c, std::min(within - child.at, c.TotalDuration()) - c.delay, due);
    } else if (c.started && !c.killed) {
      Seek(c, 0, due);  // a restarted loop puts later children back at their start
    }
  }
  // Comes after the children, so their own callbacks are queued ahead of this sequence's.
  for (auto& cb : t.callbacks)
    if (!cb.fired && within >= cb.at) {
      cb.fired = true;
      if (cb.fn) due.push_back(cb.fn);
    }
}

void TweenManager::Step(float dt) {
  stepping_ = true;
  std::vector<std::shared_ptr<TweenState>>& finished = completing_;
  finished.clear();
  std::vector<std::function<void()>> due;
  for (auto& t : running_) {
    // Nested tweens are moved by their sequence's Seek alone, and their own onComplete is not run
    // from here.
    if (t->killed || t->completed || t->nested) continue;
    t->elapsed += dt;
    Seek(*t, t->elapsed - t->delay, due);
    // Seek kills a tween whose node is gone, and such a tween must not complete.
    if (!t->killed && t->elapsed >= t->TotalDuration()) {
      t->completed = true;
      finished.push_back(t);
    }
  }
  stepping_ = false;
  // An adopted tween leaves the list here and lives on through the sequence's shared pointer.
  std::erase_if(running_, [](auto& t) { return t->killed || t->completed || t->nested; });
  for (auto& t : addedDuringStep_) running_.push_back(t);
  addedDuringStep_.clear();

  // Callbacks and completions run after the step, so that they may start, kill or destroy
  // anything. A tween killed by an earlier completion in this frame does not complete.
  for (auto& fn : due) fn();
  for (size_t i = 0; i < finished.size(); ++i) {
    auto t = finished[i];
    if (!t->killed && t->onComplete) {
      // Copied because the completion may set a new onComplete through a handle while it is
      // running.
      auto fn = t->onComplete;
      fn();
    }
  }
  finished.clear();
}

double TweenManager::TimeToNextChange() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& t : running_) {
    if (t->killed || t->completed || t->nested) continue;
    // Step measures the start and callbacks from the end of the delay, the end from the start.
    const double change = static_cast<double>(t->NextChange(t->elapsed - t->delay)) + t->delay;
    // Both times count from the tween's creation, delay included, so elapsed is taken off. With
    // delay 0.5, duration 2 and elapsed 0.2, the start comes first, in 0.3 s.
    next = std::min(next, std::min(change, static_cast<double>(t->TotalDuration())) - t->elapsed);
  }
  return next;
}

// Reaches completing_ too, so one completion can still prevent another. Children of a sequence
// leave these lists at the next Step; after that, kill the sequence instead.
void TweenManager::Kill(const std::string& id) {
  for (auto* list : {&running_, &addedDuringStep_, &completing_})
    for (auto& t : *list)
      if (t->id == id) t->killed = true;
}

void TweenManager::KillTarget(const Node* node) {
  if (!node) return;
  for (auto* list : {&running_, &addedDuringStep_, &completing_})
    for (auto& t : *list)
      if (t->hasTarget && t->target.id() == node->id()) t->killed = true;
}

// Already false inside the tween's own OnComplete, as `completed` is set before that runs.
bool TweenManager::IsActive(const std::string& id) const {
  for (auto* list : {&running_, &addedDuringStep_})
    for (auto& t : *list)
      if (t->id == id && !t->killed && !t->completed) return true;
  return false;
}

// A sequence counts as one, however many tweens it holds.
int TweenManager::Count() const {
  int n = 0;
  for (auto* list : {&running_, &addedDuringStep_})
    for (auto& t : *list)
      if (!t->killed && !t->completed && !t->nested) ++n;
  return n;
}

// Drops the tweens without running their completions; those already collected by the current Step
// still run.
void TweenManager::Clear() {
  running_.clear();
  addedDuringStep_.clear();
}

void Tweens::Kill(const std::string& id) { Engine::Current().tweens().Kill(id); }
void Tweens::Kill(const Node* target) { Engine::Current().tweens().KillTarget(target); }
bool Tweens::IsActive(const std::string& id) { return Engine::Current().tweens().IsActive(id); }
int Tweens::Count() { return Engine::Current().tweens().Count(); }

}  // namespace platform

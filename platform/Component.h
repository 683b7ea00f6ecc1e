#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Routine.h"

namespace platform {

class Node;
class Engine;

// Behaviour attached to a node. The engine calls the hooks:
//   Awake     once, when the node is first active in the hierarchy (after the screen is wired)
//   OnEnable  each time it becomes active in the hierarchy
//   Start     once, before its first Update
//   Update    every frame while active (a component that keeps the base one is not asked again
//             once it has started; an override never calls the base)
//   OnDisable when it stops being active; its routines and repeating calls end then
//   OnDestroy when its node is destroyed
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node* node() const { return node_; }
  Engine& engine() const;
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float dt);
  // For runs that step over the frames in which nothing is due (Engine::TickToNextDue): the
  // engine time by which Update must run again. Infinity: it only keeps the look or the layout in
  // step, which the next frame that runs does as well. Nothing (the default): it does not say,
  // and gets every frame unless the run's host vouches for it. A component that answers once
  // answers every time it is asked.
  virtual std::optional<double> UpdateDue(double now) const;
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Timed sequences. A routine runs at once up to its first wait.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Repeating calls by name: first after `delay` seconds, then every `rate` seconds.
  void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate);
  // One call after `delay` seconds.
  void Invoke(std::string name, std::function<void()> fn, float delay);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  template <class T>
  T* GetComponent() const;

 private:
  friend class Node;
  friend class Engine;
  friend class UpdateList;
  Node* node_ = nullptr;
  // Until it has started and its first Update showed that it has none of its own.
  bool takesUpdate_ = true;
  // In the engine's update list: enabled and taking Update.
  bool listed_ = false;
  // Whether UpdateDue answers, and if not, what the host said (Engine::LetUpdatesWait).
  enum class Due : unsigned char { NotAsked, Answers, EveryFrame, MayWait };
  Due due_ = Due::NotAsked;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;
};

}  // namespace platform

#include "platform/Node.h"

inline bool platform::Component::isActiveAndEnabled() const {
  return node_ && !node_->destroyPending() && node_->activeInHierarchy();
}

template <class T>
T* platform::Component::GetComponent() const {
  return node_ ? node_->GetComponent<T>() : nullptr;
}

#include "platform/Component.h"

#include "platform/Engine.h"

namespace platform {

Component::~Component() {
  if (node_) node_->engine().scheduler().ForgetOwner(this);
}

Engine& Component::engine() const { return node_->engine(); }

// Only a component without an Update of its own gets here: the engine stops asking it.
void Component::Update(float) { takesUpdate_ = false; }

std::optional<double> Component::UpdateDue(double) const { return std::nullopt; }

RoutineId Component::StartRoutine(Routine routine) {
  // Like the engines this game was designed for, an inactive object cannot start routines.
  if (!isActiveAndEnabled()) return 0;
  Engine& e = engine();
  return e.scheduler().Start(this, std::move(routine), e.time(), e.frameCount());
}

void Component::StopRoutine(RoutineId id) { engine().scheduler().Stop(id); }

void Component::StopAllRoutines() { engine().scheduler().StopAll(this); }

void Component::InvokeRepeating(std::string name, std::function<void()> fn, float delay,
                                float rate) {
  Engine& e = engine();
  e.scheduler().Invoke(this, std::move(name), std::move(fn), e.time() + delay,
                       rate > 0 ? rate : 0.0001);
}

void Component::Invoke(std::string name, std::function<void()> fn, float delay) {
  Engine& e = engine();
  e.scheduler().Invoke(this, std::move(name), std::move(fn), e.time() + delay, 0);
}

void Component::CancelInvoke(const std::string& name) {
  engine().scheduler().CancelInvoke(this, &name);
}

void Component::CancelInvoke() { engine().scheduler().CancelInvoke(this, nullptr); }

bool Component::IsInvoking(const std::string& name) const {
  return engine().scheduler().IsInvoking(this, name);
}

}  // namespace platform

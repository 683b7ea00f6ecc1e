/*
 * Runs coroutines and delayed or repeating calls against a clock and frame number that the caller
 * passes in. Start runs a routine at once up to its first wait. Step later resumes those whose
 * wait is over, then fires the calls that are due. While Step walks the lists, additions go to
 * side lists and cancelling only sets a flag. Sweep then merges the side lists and frees what was
 * cancelled.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {
// Time comparisons tolerate the rounding of summed frame durations and of float periods
// (0.1f is not 0.1); ten microseconds is far below any frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Scheduler::~Scheduler() {
  for (auto* list : {&routines_, &startedDuringStep_})
    for (auto& e : *list)
      if (e.handle) e.handle.destroy();
}

// The running_ fields are saved and restored because a routine may start another from inside
// itself, which nests a second Resume.
bool Scheduler::Resume(RoutineEntry& e, double idealNow, double now, uint64_t frame) {
  const RoutineId previousId = running_;
  const Component* previousOwner = runningOwner_;
  const bool previousCancelled = runningCancelled_;
  running_ = e.id;
  runningOwner_ = e.owner;
  runningCancelled_ = false;
  e.handle.resume();
  // During its first run the routine is in no list yet, so Stop can reach it only through this
  // flag.
  if (runningCancelled_) e.cancelled = true;
  running_ = previousId;
  runningOwner_ = previousOwner;
  runningCancelled_ = previousCancelled;
  if (e.handle.done()) return false;
  auto& p = e.handle.promise();
  e.idealNow = idealNow;
  e.suspendedFrame = frame;
  // Counted from the ideal wake time, not the frame's: a 0.1 s wait due at 0.1 but resumed at
  // 0.112 is next due at 0.2, not 0.212.
  if (p.wait == Routine::WaitKind::Seconds) e.wakeAt = idealNow + p.seconds;
  (void)now;
  return true;
}

RoutineId Scheduler::Start(Component* owner, Routine routine, double now, uint64_t frame) {
  if (!routine.valid()) return 0;
  RoutineEntry e{nextRoutineId_++, owner, routine.Release(), now, now, frame};
  const bool alive = Resume(e, now, now, frame);
  // A routine that ended or stopped itself in its first run never enters a list, so its coroutine
  // is destroyed here. The caller still gets its id.
  if (!alive || e.cancelled) {
    e.handle.destroy();
    return e.id;
  }
  (stepping_ ? startedDuringStep_ : routines_).push_back(e);
  return e.id;
}

void Scheduler::Stop(RoutineId id) {
  if (id == running_) runningCancelled_ = true;
  for (auto* list : {&routines_, &startedDuringStep_})
    for (auto& e : *list)
      if (e.id == id) e.cancelled = true;
  // Sweeping during a step would shift the entries Step is indexing and could destroy the
  // coroutine that is executing.
  if (!stepping_) Sweep();
}

void Scheduler::StopAll(const Component* owner) {
  // With nothing running, runningOwner_ is null and would match a null owner, hence the test of
  // running_.
  if (running_ != 0 && owner == runningOwner_) runningCancelled_ = true;
  for (auto* list : {&routines_, &startedDuringStep_})
    for (auto& e : *list)
      if (e.owner == owner) e.cancelled = true;
  if (!stepping_) Sweep();
}

int Scheduler::RunningCount(const Component* owner) const {
  int n = 0;
  for (auto* list : {&routines_, &startedDuringStep_})
    for (auto& e : *list)
      if (e.owner == owner && !e.cancelled) ++n;
  return n;
}

void Scheduler::Invoke(Component* owner, std::string name, std::function<void()> fn, double firstAt,
                       double rate) {
  InvokeEntry e{nextInvokeSerial_++, owner, std::move(name), std::move(fn), firstAt, rate};
  (stepping_ ? invokesAddedDuringStep_ : invokes_).push_back(std::move(e));
}

void Scheduler::CancelInvoke(const Component* owner, const std::string* name) {
  for (auto* list : {&invokes_, &invokesAddedDuringStep_})
    for (auto& e : *list)
      if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
  if (!stepping_) Sweep();
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
  for (auto* list : {&invokes_, &invokesAddedDuringStep_})
    for (auto& e : *list)
      if (e.owner == owner && e.name == name && !e.cancelled) return true;
  return false;
}

void Scheduler::Step(double now, uint64_t frame) {
  stepping_ = true;
  // Routines. The list may not grow while we walk it: new routines wait in startedDuringStep_.
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto& e = routines_[i];
    if (e.cancelled) continue;
    auto& p = e.handle.promise();
    bool ready = false;
    double ideal = now;
    switch (p.wait) {
      case Routine::WaitKind::Frame:
        // Needs a later frame, so a routine started earlier in this frame is not resumed twice in
        // it.
        ready = frame > e.suspendedFrame;
        break;
      case Routine::WaitKind::Seconds:
        ready = now + kTimeEpsilon >= e.wakeAt;
        // A late routine catches up by one wait per Step, since its next wait is counted from
        // here.
        ideal = e.wakeAt;
        break;
      case Routine::WaitKind::Until:
        ready = frame > e.suspendedFrame && (!p.until || p.until());
        break;
    }
    if (!ready) continue;
    // Copy: resuming may start routines, which must not move this entry under our feet.
    RoutineEntry copy = e;
    const bool alive = Resume(copy, ideal, now, frame);
    auto& again = routines_[i];
    // Stop marks the list entry, not the copy, so the flag is read before the copy overwrites it.
    // A finished routine is marked too, for Sweep to destroy.
    const bool cancelled = again.cancelled;
    again = copy;
    again.cancelled = cancelled || copy.cancelled || !alive;
  }

  // Repeating calls. A call that fell behind fires once for each missed tick.
  for (size_t i = 0; i < invokes_.size(); ++i) {
    // With nextAt 1, rate 0.5 and now 2, it fires three times: for 1, 1.5 and 2.
    while (!invokes_[i].cancelled && now + kTimeEpsilon >= invokes_[i].nextAt) {
      auto fn = invokes_[i].fn;  // the call may cancel or add invokes
      if (invokes_[i].rate <= 0) {
        // Marked before the call, so IsInvoking is already false inside it.
        invokes_[i].cancelled = true;
      } else {
        invokes_[i].nextAt += invokes_[i].rate;
      }
      fn();
    }
  }
  stepping_ = false;
  Sweep();
}

// Subtracts the tolerance that Step adds, so a Step at the returned time finds the entry ready.
double Scheduler::NextDue(double now) const {
  double due = std::numeric_limits<double>::infinity();
  for (auto* list : {&routines_, &startedDuringStep_})
    for (const auto& e : *list) {
      if (e.cancelled) continue;
      if (e.handle.promise().wait != Routine::WaitKind::Seconds) return now;
      due = std::min(due, e.wakeAt - kTimeEpsilon);
    }
  for (auto* list : {&invokes_, &invokesAddedDuringStep_})
    for (const auto& e : *list)
      if (!e.cancelled) due = std::min(due, e.nextAt - kTimeEpsilon);
  return due;
}

void Scheduler::Sweep() {
  // Merged before the erase, so that a routine both started and cancelled within one step is
  // destroyed as well.
  for (auto& e : startedDuringStep_) routines_.push_back(e);
  startedDuringStep_.clear();
  std::erase_if(routines_, [](RoutineEntry& e) {
    if (!e.cancelled) return false;
    e.handle.destroy();
    return true;
  });
  for (auto& e : invokesAddedDuringStep_) invokes_.push_back(std::move(e));
  invokesAddedDuringStep_.clear();
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

void Scheduler::ForgetOwner(const Component* owner) {
  StopAll(owner);
  CancelInvoke(owner, nullptr);
}

}  // namespace platform

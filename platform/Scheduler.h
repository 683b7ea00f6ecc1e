#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace platform {

class Component;

// Runs the routines and repeating calls of every component, on the engine's clock.
class Scheduler {
 public:
  ~Scheduler();

  RoutineId Start(Component* owner, Routine routine, double now, uint64_t frame);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  int RunningCount(const Component* owner) const;

  void Invoke(Component* owner, std::string name, std::function<void()> fn, double firstAt,
              double rate);
  void CancelInvoke(const Component* owner, const std::string* name);
  bool IsInvoking(const Component* owner, const std::string& name) const;

  // Resumes routines whose wait is over, then fires repeating calls that are due.
  void Step(double now, uint64_t frame);
  // The earliest time at which Step has something to do: `now` for a routine that waits for a
  // frame or a condition, infinity when nothing waits.
  double NextDue(double now) const;
  // Drops everything owned by a component that is going away.
  void ForgetOwner(const Component* owner);

 private:
  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    double wakeAt;    // for timed waits: when the wait is over
    double idealNow;  // the exact time the routine last woke, for drift-free chains
    uint64_t suspendedFrame;
    bool cancelled = false;
  };
  struct InvokeEntry {
    uint64_t serial;
    Component* owner;
    std::string name;
    std::function<void()> fn;
    double nextAt;
    double rate;  // <= 0: once
    bool cancelled = false;
  };

  // Resumes the routine and records its next wait. Returns false when it has finished.
  bool Resume(RoutineEntry& e, double idealNow, double now, uint64_t frame);
  void Sweep();

  std::vector<RoutineEntry> routines_;
  std::vector<RoutineEntry> startedDuringStep_;
  std::vector<InvokeEntry> invokes_;
  std::vector<InvokeEntry> invokesAddedDuringStep_;
  RoutineId nextRoutineId_ = 1;
  uint64_t nextInvokeSerial_ = 1;
  bool stepping_ = false;
  // The routine being resumed right now, so that it can be stopped from inside itself.
  RoutineId running_ = 0;
  const Component* runningOwner_ = nullptr;
  bool runningCancelled_ = false;
};

}  // namespace platform

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work handed over from other threads (ad and platform callbacks) to run on the main thread.
// Every engine has its own queue and drains it once per frame; Enqueue hands work to the queue of
// the current engine.
class MainThreadDispatcher {
 public:
  // Safe from any thread, also while engines come and go on the main thread. Work enqueued while
  // no engine exists is dropped.
  static void Enqueue(std::function<void()> work);

  // Adds work to this queue; safe from any thread.
  void Post(std::function<void()> work);
  // Runs everything queued so far, in order, on the calling (main) thread. Returns how many ran.
  int Drain();
  bool Pending();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace platform

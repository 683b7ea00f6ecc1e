#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work handed over from other threads (ad and platform callbacks) to run on the main thread.
// Enqueue is safe from any thread; the engine drains the queue once per frame under the same lock.
class MainThreadDispatcher {
 public:
  static void Enqueue(std::function<void()> work);
  // Runs everything queued so far, in order, on the calling (main) thread. Returns how many ran.
  static int Drain();
  static void Clear();

 private:
  static std::mutex& Mutex();
  static std::vector<std::function<void()>>& Queue();
};

}  // namespace platform

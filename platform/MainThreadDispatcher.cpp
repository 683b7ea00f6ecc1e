#include "platform/MainThreadDispatcher.h"

namespace platform {

std::mutex& MainThreadDispatcher::Mutex() {
  static std::mutex m;
  return m;
}

std::vector<std::function<void()>>& MainThreadDispatcher::Queue() {
  static std::vector<std::function<void()>> q;
  return q;
}

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(Mutex());
  Queue().push_back(std::move(work));
}

int MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Mutex());
    batch.swap(Queue());
  }
  // Work runs outside the lock so that it may enqueue more (which then runs next frame).
  for (auto& work : batch) work();
  return static_cast<int>(batch.size());
}

void MainThreadDispatcher::Clear() {
  std::lock_guard lock(Mutex());
  Queue().clear();
}

}  // namespace platform

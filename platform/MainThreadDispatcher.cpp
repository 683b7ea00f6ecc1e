#include "platform/MainThreadDispatcher.h"

#include "platform/Engine.h"

namespace platform {

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
  if (work) Engine::PostToCurrent(std::move(work));
}

void MainThreadDispatcher::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

bool MainThreadDispatcher::Pending() {
  std::lock_guard lock(mutex_);
  return !queue_.empty();
}

int MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  // Work runs outside the lock so that it may enqueue more (which then runs next frame).
  for (auto& work : batch) work();
  return static_cast<int>(batch.size());
}

}  // namespace platform

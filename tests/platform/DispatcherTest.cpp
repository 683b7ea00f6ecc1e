#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/MainThreadDispatcher.h"
#include "support/TestWorld.h"

using namespace platform;

TEST(MainThreadDispatcher, DrainsWorkFromManyThreadsExactlyOnceOnTheMainThread) {
  TestWorld world;
  constexpr int kThreads = 8, kEach = 2000;
  std::vector<int> seen(kThreads * kEach, 0);
  std::atomic<int> offMain{0};
  const auto mainThread = std::this_thread::get_id();
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kEach; ++i)
        MainThreadDispatcher::Enqueue([&, index = t * kEach + i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          ++seen[index];
        });
    });
  go = true;
  // Frames run while the threads are still enqueueing.
  for (int frame = 0; frame < 50; ++frame) world.Frame();
  for (auto& th : threads) th.join();
  world.Frame();
  for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], 1) << "item " << i;
  EXPECT_EQ(offMain.load(), 0);
}

TEST(MainThreadDispatcher, WorkQueuedByWorkRunsNextFrame) {
  TestWorld world;
  int order = 0, first = 0, second = 0;
  MainThreadDispatcher::Enqueue([&] {
    first = ++order;
    MainThreadDispatcher::Enqueue([&] { second = ++order; });
  });
  world.Frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  world.Frame();
  EXPECT_EQ(second, 2);
}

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
  // Holds the threads back until all have been started, so that they really queue at the same
  // time.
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
  // After the joins nothing more can be queued, so this frame takes the remainder; without it,
  // items queued after the fiftieth frame would still count 0.
  world.Frame();
  for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], 1) << "item " << i;
  EXPECT_EQ(offMain.load(), 0);
}

TEST(MainThreadDispatcher, WorkQueuedByWorkRunsNextFrame) {
  TestWorld world;
  // The shared counter gives each closure its rank, and 0 means that it has not run yet.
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

TEST(MainThreadDispatcher, WorkGoesToTheEngineThatIsCurrentWhenItIsQueued) {
  // The newer engine is built last and is therefore current when the first closure is queued.
  TestWorld older, newer;
  int ran = 0;
  // Joining at once finishes the queueing before the next frame, so timing plays no part. The
  // first closure adds 1 and the second 10, so the total shows which have run.
  std::thread([&] { MainThreadDispatcher::Enqueue([&] { ++ran; }); }).join();
  older.Frame();
  EXPECT_EQ(ran, 0);
  std::thread([&] { MainThreadDispatcher::Enqueue([&] { ran += 10; }); }).join();
  older.Frame();  // the older engine ticked last, so it is current now
  EXPECT_EQ(ran, 10);
  newer.Frame();
  EXPECT_EQ(ran, 11);
}

TEST(MainThreadDispatcher, WorkQueuedWhileNoEngineExistsIsDropped) {
  int ran = 0;
  std::thread([&] { MainThreadDispatcher::Enqueue([&] { ++ran; }); }).join();
  TestWorld world;
  world.Frame(2);
  EXPECT_EQ(ran, 0);
}

TEST(MainThreadDispatcher, ThreadsMayQueueWhileEnginesComeAndGo) {
  constexpr int kThreads = 4, kEach = 20000, kEngines = 200;
  std::vector<std::atomic<int>> runs(kThreads * kEach);
  std::atomic<int> offMain{0};
  const auto mainThread = std::this_thread::get_id();
  std::atomic<bool> go{false};
  std::atomic<int> queued{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kEach; ++i) {
        MainThreadDispatcher::Enqueue([&, index = t * kEach + i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          ++runs[static_cast<size_t>(index)];
        });
        ++queued;
      }
    });
  {
    // Work is queued while an engine is current however the threads are scheduled, even on a
    // single core where they may not run until the engines below have come and gone.
    TestWorld first;
    go = true;
    while (queued == 0) std::this_thread::yield();
    first.Frame();
  }
  // Each engine takes what was queued while it was current, and drops the rest when it goes.
  for (int e = 0; e < kEngines; ++e) {
    TestWorld world;
    world.Frame(e % 3);
  }
  for (auto& th : threads) th.join();
  int ran = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    ASSERT_LE(runs[i].load(), 1) << "item " << i;
    ran += runs[i].load();
  }
  EXPECT_GT(ran, 0);
  EXPECT_EQ(offMain.load(), 0);
}

/*
 * Checks the promises a signal's subscription tokens make. Handlers run in order while their token
 * holds, and a moved token carries its subscription along. Cancelling works from inside a handler,
 * against a firing thread, and after the signal is gone.
 */
#include "platform/Signal.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::Signal;
using platform::Subscription;

TEST(AdSignal, HandlersHearInTheOrderTheySubscribedUntilTheirTokenGoes) {
  Signal<std::string> signal;
  std::vector<std::string> heard;
  Subscription first = signal.Subscribe([&](std::string s) { heard.push_back("1" + s); });
  {
    Subscription second = signal.Subscribe([&](std::string s) { heard.push_back("2" + s); });
    signal.Fire("a");
    EXPECT_EQ(signal.subscribers(), 2u);
  }
  signal.Fire("b");
  Subscription moved = std::move(first);
  signal.Fire("c");
  moved.Cancel();
  signal.Fire("d");
  // "a" reaches both, "b" only the first since the inner scope dropped its token, "c" still
  // arrives through the moved token, "d" finds nobody.
  EXPECT_EQ(heard, (std::vector<std::string>{"1a", "2a", "1b", "1c"}));
  EXPECT_EQ(signal.subscribers(), 0u);
}

TEST(AdSignal, AHandlerMayClearItsOwnSignalOrDropItsOwnToken) {
  Signal<> signal;
  int calls = 0;
  Subscription self;
  self = signal.Subscribe([&] {
    ++calls;
    self.Cancel();
  });
  Subscription clearing = signal.Subscribe([&] {
    ++calls;
    signal.Clear();
  });
  signal.Fire();
  signal.Fire();
  // Both handlers run in the first Fire, 1 + 1, and the second finds none left.
  EXPECT_EQ(calls, 2);
}

TEST(AdSignal, OnceUnsubscribedAHandlerIsNotRunningAndNeverRunsAgain) {
  // Over many rounds, so that the cancel falls at every point of the firing thread's call.
  for (int round = 0; round < 200; ++round) {
    Signal<int> signal;
    std::atomic<bool> inside{false}, cancelled{false}, late{false};
    Subscription token = signal.Subscribe([&](int) {
      inside = true;
      if (cancelled) late = true;
      std::this_thread::sleep_for(std::chrono::microseconds(round % 7));
      if (cancelled) late = true;
      inside = false;
    });
    std::atomic<bool> stop{false};
    std::thread firing([&] {
      while (!stop) signal.Fire(round);
    });
    // Delays of 0 to 12 here and 0 to 6 in the handler pair up in 91 ways, so 200 rounds meet each
    // at least twice.
    std::this_thread::sleep_for(std::chrono::microseconds(round % 13));
    token.Cancel();
    cancelled = true;
    EXPECT_FALSE(inside);
    stop = true;
    firing.join();
    // Checked after the join, since leaving early with a joinable thread would terminate the
    // program.
    ASSERT_FALSE(late) << "round " << round;
  }
}

TEST(AdSignal, TokensOutliveTheirSignal) {
  Subscription token;
  {
    Signal<> signal;
    token = signal.Subscribe([] {});
  }
  token.Cancel();
  EXPECT_FALSE(token.active());
}

}  // namespace

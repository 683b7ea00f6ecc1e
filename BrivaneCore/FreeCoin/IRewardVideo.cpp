/*
 * Turns the plug-in's callbacks, which arrive as method names, into steps queued for the main
 * thread. Invoke picks the handler, the handler queues a static step, and the steps share one
 * PluginShowing record kept in the run's state. Only those steps touch the record, so it needs no
 * lock. A reward is stored at once, while its notice depends on whether Opened or Closed ran last.
 */
#include "BrivaneCore/FreeCoin/IRewardVideo.h"

#include <utility>

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/RunState.h"

namespace Brivane::Core::FreeCoin {

namespace {
// The plug-in's video, on the main thread: whether one is on show, and whether a reward stored
// while it showed waits to be told.
struct PluginShowing {
  bool open = false;
  bool untold = false;
};

PluginShowing& showing() { return platform::RunState::Current().Get<PluginShowing>(); }
}  // namespace

bool IRewardVideo::Invoke(std::string_view method, const platform::ads::AndroidArgs& args) {
  if (method == "onRewarded") {
    onRewarded();
  } else if (method == "onNotReady") {
    onNotReady();
  } else if (method == "onRewardedVideoAdLeftApplication") {
    onRewardedVideoAdLeftApplication();
  } else if (method == "onRewardedVideoAdClosed") {
    onRewardedVideoAdClosed();
  } else if (method == "onRewardedVideoAdFailedToLoad") {
    // A missing first argument, or one that is not an int, is passed on as 0.
    const int* code = args.empty() ? nullptr : std::get_if<int>(&args[0]);
    onRewardedVideoAdFailedToLoad(code ? *code : 0);
  } else if (method == "onRewardedVideoAdLoaded") {
    onRewardedVideoAdLoaded();
  } else if (method == "onRewardedVideoAdOpened") {
    onRewardedVideoAdOpened();
  } else if (method == "onRewardedVideoStarted") {
    onRewardedVideoStarted();
  } else {
    // Tells the caller that the name matched no handler.
    return false;
  }
  return true;
}

void IRewardVideo::onRewarded() {
  platform::MainThreadDispatcher::Enqueue([] { Show(); });
}

void IRewardVideo::onRewardedVideoAdOpened() {
  platform::MainThreadDispatcher::Enqueue([] { Opened(); });
}

void IRewardVideo::onRewardedVideoAdClosed() {
  platform::MainThreadDispatcher::Enqueue([] { Closed(); });
}

void IRewardVideo::onNotReady() {
  platform::MainThreadDispatcher::Enqueue([] { NotReady(); });
}

void IRewardVideo::Show() {
  FreeCoinReward::StoreVideoReward();
  PluginShowing& s = showing();
  // With a video open, the notice is left to Closed. If the close was handled first, open is
  // already false and the notice is shown here. Two rewards during one showing are both stored but
  // share one notice.
  if (s.open)
    s.untold = true;
  else
    FreeCoinReward::TellVideoReward(false);
}

void IRewardVideo::Opened() { showing().open = true; }

void IRewardVideo::Closed() {
  PluginShowing& s = showing();
  s.open = false;
  // Reads and clears the mark in one step, so a second close does not repeat the notice.
  if (!std::exchange(s.untold, false)) return;
  FreeCoinReward::TellVideoReward(false);
}

void IRewardVideo::NotReady() { FreeCoinReward::NotReady(false); }

}  // namespace Brivane::Core::FreeCoin

/*
 * Routes the plug-in's callbacks by method name. Invoke picks the handler, and the reward and
 * not-ready handlers queue a static method that calls FreeCoinReward.
 */
#include "BrivaneCore/FreeCoin/IRewardVideo.h"

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "platform/MainThreadDispatcher.h"

namespace Brivane::Core::FreeCoin {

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
    // A missing code, or one that is not an int, gives a null pointer here and is passed on as 0
    // instead of throwing.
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
  // The lambda captures nothing, so it does not depend on this callback object still existing when
  // the queue runs.
  platform::MainThreadDispatcher::Enqueue([] { Show(); });
}

void IRewardVideo::onNotReady() {
  platform::MainThreadDispatcher::Enqueue([] { NotReady(); });
}

void IRewardVideo::Show() { FreeCoinReward::Credit(false); }

void IRewardVideo::NotReady() { FreeCoinReward::NotReady(false); }

}  // namespace Brivane::Core::FreeCoin

/*
 * Plays the Android activity on the desktop: it answers methods called by name, logs each call,
 * and acts as the ad plug-in by calling back into the registered proxies. A callback is registered
 * first, by setRewardVideoInterface or vungleInit; a show call then hands ads_ a VideoReport whose
 * handlers turn the video's events into Invoke calls on that proxy. A show without a registered
 * callback does nothing. The mutex guards the log and both proxies, and is released before the
 * hook or a proxy is called.
 */
#include "platform/ads/DesktopActivity.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ads/DesktopAds.h"

namespace platform::ads {

namespace {
// Gives null for a missing argument as well as for one of another type, so callers need a single
// check before they throw.
std::shared_ptr<AndroidJavaProxy> ProxyArgument(const AndroidArgs& args, size_t index) {
  if (index >= args.size()) return nullptr;
  const auto* proxy = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&args[index]);
  return proxy ? *proxy : nullptr;
}

// Reads 0 when there is no engine, so that timing a video still works without one.
double EngineSeconds() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->time() : 0;
}
}  // namespace

// Logs first, then runs the hook, then fails if so configured, so a call that throws is still
// counted. The lock ends before onCall because the hook may ask for calls() or CallsOf(), which
// take the same mutex.
void DesktopActivity::Record(std::string_view method) {
  {
    std::lock_guard lock(mutex_);
    calls_.emplace_back(method);
  }
  if (onCall) onCall(method);
  if (ads_.config().activityFails)
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(method));
}

// Returns a copy made under the lock, so the caller can walk it while other threads add calls.
std::vector<std::string> DesktopActivity::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int DesktopActivity::CallsOf(std::string_view method) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), method));
}

bool DesktopActivity::HasRewardVideoInterface() const {
  std::lock_guard lock(mutex_);
  return rewardVideo_ != nullptr;
}

void DesktopActivity::Call(std::string_view method, const AndroidArgs& args) {
  Record(method);
  if (method == "setRewardVideoInterface") {
    auto proxy = ProxyArgument(args, 0);
    if (!proxy) throw AndroidJavaException("java.lang.IllegalArgumentException: no callback");
    std::lock_guard lock(mutex_);
    rewardVideo_ = std::move(proxy);
  } else if (method == "showRewardVideo") {
    ShowRewardVideo();
  } else if (method == "vungleInit") {
    // The callback is the second argument here, but the first for setRewardVideoInterface.
    auto proxy = ProxyArgument(args, 1);
    if (!proxy) throw AndroidJavaException("java.lang.IllegalArgumentException: no callback");
    {
      std::lock_guard lock(mutex_);
      // Copied, not moved: the delivery below still needs the local pointer.
      vungle_ = proxy;
    }
    // The new listener is told the state either way, ready or not, as it was at registration.
    const bool playable = ads_.config().plugin.ready;
    ads_.Deliver(ads_.config().plugin.offThread,
                 [proxy, playable] { proxy->Invoke("onAdPlayableChanged", {playable}); });
  } else if (method == "showVungle") {
    ShowVungle();
  } else if (method == "showFullAdsWhenExit" || method == "showFullAdsNormal" ||
             method == "shareFaceBook" || method == "rateInGooglePlay" || method == "OpenLink" ||
             method == "ExitGame") {
    // The desktop has no interstitials, sharing or store; the call is only recorded.
  } else {
    // An unknown name fails as a missing Java method would, after Record has logged it.
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(method));
  }
}

bool DesktopActivity::CallBool(std::string_view method, const AndroidArgs&) {
  Record(method);
  if (method == "isVungleReady") {
    std::lock_guard lock(mutex_);
    // False until vungleInit has registered a callback, even if the plug-in is configured as
    // ready.
    return vungle_ && ads_.config().plugin.ready;
  }
  // An offline game on the desktop reports no connection.
  if (method == "IsConnection") return false;
  throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(method));
}

std::string DesktopActivity::CallString(std::string_view method, const AndroidArgs&) {
  Record(method);
  if (method == "getNameEmail") return "";
  throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(method));
}

void DesktopActivity::ShowRewardVideo() {
  std::shared_ptr<AndroidJavaProxy> proxy;
  {
    std::lock_guard lock(mutex_);
    // Holding a shared copy keeps this proxy alive through the whole showing, even if another is
    // registered meanwhile, and lets the calls to it run without the lock.
    proxy = rewardVideo_;
  }
  if (!proxy) return;
  // A copy, so one showing keeps the same behaviour from start to end if the configuration
  // changes.
  const SourceBehaviour behaviour = ads_.config().plugin;
  if (!behaviour.ready || behaviour.failsToShow) {
    ads_.Deliver(behaviour.offThread, [proxy] { proxy->Invoke("onNotReady", {}); });
    return;
  }
  VideoReport report;
  report.opened = [this, proxy, behaviour] {
    // Both calls travel in one delivery, which keeps opened ahead of started.
    ads_.Deliver(behaviour.offThread, [proxy] {
      proxy->Invoke("onRewardedVideoAdOpened", {});
      proxy->Invoke("onRewardedVideoStarted", {});
    });
  };
  report.clicked = [this, proxy, behaviour] {
    ads_.Deliver(behaviour.offThread,
                 [proxy] { proxy->Invoke("onRewardedVideoAdLeftApplication", {}); });
  };
  // The plug-in tells the reward as the video completes, the close when the player closes it.
  report.watched = [this, proxy, behaviour] {
    ads_.DeliverNow(behaviour.offThread, [proxy] { proxy->Invoke("onRewarded", {}); });
  };
  // The flag is unused: the reward is told by the watched handler, so an early close needs no case
  // of its own.
  report.closed = [this, proxy, behaviour](bool) {
    ads_.Deliver(behaviour.offThread, [proxy] {
      proxy->Invoke("onRewardedVideoAdClosed", {});
      // The plug-in loads its next video at once.
      proxy->Invoke("onRewardedVideoAdLoaded", {});
    });
  };
  report.failed = [this, proxy, behaviour] {
    ads_.Deliver(behaviour.offThread, [proxy] { proxy->Invoke("onNotReady", {}); });
  };
  // The handlers use this object's ads_, so it must outlive the report.
  ads_.Present({"plugin", "showRewardVideo"}, std::move(report));
}

void DesktopActivity::ShowVungle() {
  std::shared_ptr<AndroidJavaProxy> proxy;
  {
    std::lock_guard lock(mutex_);
    proxy = vungle_;
  }
  if (!proxy) return;
  const SourceBehaviour behaviour = ads_.config().plugin;
  if (!behaviour.ready || behaviour.failsToShow) {
    ads_.Deliver(behaviour.offThread, [proxy] {
      proxy->Invoke("onAdUnavailable", {std::string("No ad cached.")});
      proxy->Invoke("onNotReady", {});
    });
    return;
  }
  // Shared by the opened handler, which writes it, and the closed one, which reads it; both may
  // run after this method has returned.
  auto openedAt = std::make_shared<double>(0);
  VideoReport report;
  report.opened = [this, proxy, behaviour, openedAt] {
    *openedAt = EngineSeconds();
    ads_.Deliver(behaviour.offThread, [proxy] { proxy->Invoke("onAdStart", {}); });
  };
  // No proxy method is called for a click here, so the handler does nothing.
  report.clicked = [] {};
  report.closed = [this, proxy, behaviour, openedAt](bool watchedToEnd) {
    const int watched = static_cast<int>((EngineSeconds() - *openedAt) * 1000);
    // The times are in milliseconds. Opened at 10.0 s and closed at 14.5 s, watched is 4500; seen
    // to the end the duration is 4500 too, while a video cut short gets 5500, so that watched
    // stays below it.
    const int duration = watchedToEnd ? watched : watched + 1000;
    ads_.Deliver(behaviour.offThread, [proxy, watchedToEnd, watched, duration] {
      proxy->Invoke("onVideoView", {watchedToEnd, watched, duration});
      proxy->Invoke("onAdEnd", {});
    });
  };
  report.failed = [this, proxy, behaviour] {
    ads_.Deliver(behaviour.offThread, [proxy] {
      proxy->Invoke("onAdUnavailable", {std::string("The advert could not be shown.")});
      proxy->Invoke("onNotReady", {});
    });
  };
  ads_.Present({"plugin", "showVungle"}, std::move(report));
}

}  // namespace platform::ads

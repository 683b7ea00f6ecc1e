/*
 * Keeps one bridge to the Android rewarded video alive across screens. Awake registers the
 * callback object through RewardVideo, and rewards come back through that object, not through this
 * class. A Java exception from either call is logged and goes no further.
 */
#include "BrivaneCore/FreeCoin/AdmodRewardVideo.h"

#include <string>

#include "BrivaneCore/FreeCoin/RewardVideo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ads/Android.h"

namespace Brivane::Core::FreeCoin {

void AdmodRewardVideo::Awake() {
  if (Instance() && Instance() != this) {
    node()->Destroy();
    return;
  }
  Instance() = this;
  engine().DontDestroyOnLoad(node());
  // A plug-in that cannot take the callback leaves the game without its videos, not stopped.
  try {
    RewardVideo::ConfigRewardVideo();
    // Reached only when the call did not throw, so a failed registration leaves registered()
    // false.
    registered_ = true;
  } catch (const platform::ads::AndroidJavaException& error) {
    platform::Log::Error(std::string("The reward video plug-in did not take its callback: ") +
                         error.what());
  }
}

void AdmodRewardVideo::OnDestroy() {
  // The comparison keeps a duplicate destroyed in Awake from clearing the survivor's entry.
  if (Instance() == this) Instance() = nullptr;
}

void AdmodRewardVideo::Show() {
  try {
    RewardVideo::Show();
  } catch (const platform::ads::AndroidJavaException& error) {
    platform::Log::Error(std::string("The reward video plug-in could not show: ") + error.what());
  }
}

}  // namespace Brivane::Core::FreeCoin

#include "BrivaneCore/FreeCoin/RewardVideo.h"

#include <memory>

#include "BrivaneCore/FreeCoin/IRewardVideo.h"
#include "platform/ads/Android.h"

namespace Brivane::Core::FreeCoin {

using platform::ads::Android;

void RewardVideo::ConfigRewardVideo() {
  // The handle goes with the scope, whether or not the call throws.
  std::shared_ptr<platform::ads::AndroidJavaObject> activity = Android::CurrentActivity();
  std::shared_ptr<platform::ads::AndroidJavaProxy> callback = std::make_shared<IRewardVideo>();
  activity->Call("setRewardVideoInterface", {callback});
}

void RewardVideo::Show() { Android::CurrentActivity()->Call("showRewardVideo"); }

}  // namespace Brivane::Core::FreeCoin

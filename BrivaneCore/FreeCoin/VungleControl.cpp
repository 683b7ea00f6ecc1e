/*
 * Drives the second video source by calling named methods on the current Android activity. Create
 * hands over a VungleResult, which receives the callbacks.
 */
#include "BrivaneCore/FreeCoin/VungleControl.h"

#include <memory>

#include "BrivaneCore/FreeCoin/VungleResult.h"
#include "platform/ads/Android.h"

namespace Brivane::Core::FreeCoin {

using platform::ads::Android;

void VungleControl::Create() {
  std::shared_ptr<platform::ads::AndroidJavaObject> activity = Android::CurrentActivity();
  std::shared_ptr<platform::ads::AndroidJavaProxy> callback = std::make_shared<VungleResult>();
  // The activity is also an argument of its own method, ahead of the callback.
  activity->Call("vungleInit", {activity, callback});
}

bool VungleControl::IsReady() { return Android::CurrentActivity()->CallBool("isVungleReady"); }

void VungleControl::show() { Android::CurrentActivity()->Call("showVungle"); }

}  // namespace Brivane::Core::FreeCoin

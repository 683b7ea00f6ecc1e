/*
 * Forwards advert, sharing and link requests to Java methods on the current Android activity. The
 * functions that return an answer go through OnActivity directly and the others through CallVoid,
 * so the switch test and the exception handling sit in one place. A caller cannot tell a
 * switched-off hook from a failed one, since both give the same fallback value.
 */
#include "GameCore/Adapter/MyAdvertisement.h"

#include <functional>

#include "platform/Log.h"
#include "platform/ads/Android.h"

namespace Core::Adapter {

using platform::ads::Android;
using platform::ads::AndroidJavaException;
using platform::ads::AndroidJavaObject;

namespace {
// Runs `call` on the current activity when the hooks are on. A plug-in that fails is logged and
// the game goes on, as it does without the advert.
template <class Result>
Result OnActivity(const char* method, Result none,
                  const std::function<Result(AndroidJavaObject&)>& call) {
  if (!MyAdvertisement::isShow()) return none;
  try {
    // Fetching the activity sits inside the try as well, so a Java exception there also ends in
    // `none`.
    std::shared_ptr<AndroidJavaObject> activity = Android::CurrentActivity();
    return call(*activity);
  } catch (const AndroidJavaException& error) {
    platform::Log::Error(std::string(method) + " failed: " + error.what());
    return none;
  }
}

// OnActivity needs a result type to return, so the lambda yields a bool that is dropped here.
void CallVoid(const char* method, platform::ads::AndroidArgs args = {}) {
  OnActivity<bool>(method, false, [&](AndroidJavaObject& activity) {
    activity.Call(method, args);
    return true;
  });
}
}  // namespace

void MyAdvertisement::ShowFullWhenExit() { CallVoid("showFullAdsWhenExit"); }
void MyAdvertisement::ShowFullNormal() { CallVoid("showFullAdsNormal"); }
void MyAdvertisement::ShareFace() { CallVoid("shareFaceBook"); }
void MyAdvertisement::RateGoogle() { CallVoid("rateInGooglePlay"); }

std::string MyAdvertisement::GetNameEmail() {
  return OnActivity<std::string>("getNameEmail", "", [](AndroidJavaObject& activity) {
    return activity.CallString("getNameEmail");
  });
}

bool MyAdvertisement::CheckConnection() {
  return OnActivity<bool>("IsConnection", false, [](AndroidJavaObject& activity) {
    return activity.CallBool("IsConnection");
  });
}

void MyAdvertisement::OpenLink(const std::string& link) { CallVoid("OpenLink", {link}); }
void MyAdvertisement::ExitGame() { CallVoid("ExitGame"); }

}  // namespace Core::Adapter

/*
 * Sets up the zone video SDK once and turns a watched video into gold. Awake subscribes to the
 * SDK's events and then configures it. Show marks a view as pending and starts the video, and the
 * finish event takes that mark and credits through FreeCoinReward.
 */
#include "BrivaneCore/FreeCoin/AdColonyManager.h"

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "GameCore/Adapter/AdAccount.h"
#include "GameCore/Model/Helper.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ads/Ads.h"

namespace Brivane::Core::FreeCoin {

using ::Core::Adapter::AdAccount;
using platform::ads::Ads;

AdColonyManager::AdColonyManager()
    : version(AdAccount::kZoneVersion), appId(AdAccount::kZoneAppId), zoneId1(AdAccount::kZoneId) {}

void AdColonyManager::Awake() {
  // A second copy destroys its node and leaves before it subscribes or configures the SDK again.
  if (Instance() && Instance() != this) {
    duplicate_ = true;
    node()->Destroy();
    return;
  }
  Instance() = this;
  engine().DontDestroyOnLoad(node());
  platform::ads::ZoneVideo& sdk = Ads::Zone();
  subscriptions_.push_back(sdk.OnVideoStarted.Subscribe([this] { adStarted(); }));
  subscriptions_.push_back(
      sdk.OnVideoFinished.Subscribe([this](bool shown) { adFinished(shown); }));
  subscriptions_.push_back(sdk.OnV4VCResult.Subscribe(
      [this](bool success, std::string name, int amount) { OnV4VCResult(success, name, amount); }));
  subscriptions_.push_back(sdk.OnAdAvailabilityChange.Subscribe(
      [this](bool avail, std::string zone) { OnAdAvailabilityChange(avail, zone); }));
  // Comes after the subscriptions, so that an event raised during set-up already has its handler.
  sdk.Configure(version, appId, {zoneId1});
  ::Core::Model::Helper::Init();
}

void AdColonyManager::OnDestroy() {
  subscriptions_.clear();
  if (!duplicate_ && Instance() == this) Instance() = nullptr;
}

bool AdColonyManager::IsReady() { return Ads::Zone().IsVideoAvailable(zoneId1); }

void AdColonyManager::Show() {
  if (!IsReady()) {
    FreeCoinReward::NotReady(false);
    return;
  }
  viewPending_ = true;
  Ads::Zone().ShowVideoAd(zoneId1);
}

void AdColonyManager::adStarted() { platform::Log::Debug(""); }

void AdColonyManager::adFinished(bool ad_was_shown) {
  const bool pays = ad_was_shown && viewPending_;
  // The mark goes even when nothing was watched. After one Show, a second finish with true finds
  // it false and adds nothing.
  viewPending_ = false;
  if (pays) FreeCoinReward::Credit(false);
}

// adFinished makes the payment, so crediting here too could pay for one video twice.
void AdColonyManager::OnV4VCResult(bool, const std::string&, int) {}

void AdColonyManager::OnAdAvailabilityChange(bool, const std::string&) {}

}  // namespace Brivane::Core::FreeCoin

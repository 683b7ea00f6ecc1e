#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Signal.h"
#include "platform/ads/MobileAds.h"

namespace Brivane::Core::FreeCoin {

// The videos of the lobby's free-gold button, for as long as its lobby lives: the placement
// video when it has one to play, else the mobile-ads rewarded ad, else the not-ready notice. A
// video pays once, at the moment it is watched to its end, and tells it once it has closed.
// The SDKs' handlers only log and hand the rest to the main thread, and nothing they send after
// End() reaches it.
class FreeGoldVideo {
 public:
  static constexpr const char* kDebugTag = "[FreeGold] ";

  std::string placementID;
  std::string reward_admod;
  std::shared_ptr<platform::ads::RewardedAd> _rewardedAd;

  FreeGoldVideo();
  FreeGoldVideo(const FreeGoldVideo&) = delete;
  FreeGoldVideo& operator=(const FreeGoldVideo&) = delete;

  // The lobby's start: the placement video SDK set up, a rewarded ad loading, then the placement.
  void Load();
  // The free-gold button's press.
  void Play();
  // The lobby goes: the subscriptions are dropped, the ads let go, and work already handed to
  // the main thread finds nothing.
  void End();

  void LoadRewardedAd();
  void RegisterEventHandlers(std::shared_ptr<platform::ads::RewardedAd> ad);
  void RegisterReloadHandler(std::shared_ptr<platform::ads::RewardedAd> ad);
  void ShowRewardedAd();
  // Listens to the placement video SDK until End().
  void initEventHandlers();
  void onNotReady();
  void ShowNotReadyDialog();
  // A line of the placement video's log, with its tag and the local date and time.
  static void DebugLog(const std::string& message);

 private:
  // One showing of a rewarded ad: it pays once, the moment the player has earned the reward,
  // and tells it once the ad has closed, in whichever order the SDK tells them.
  struct AdShowing {
    std::shared_ptr<platform::ads::RewardedAd> ad;
    bool earned = false;
    bool closed = false;
    bool paid = false;
    bool told = false;
    std::vector<platform::Subscription> subscriptions;
  };
  void ShowAd(bool logReward);
  void SettleShowing(int serial, bool earned, bool closed);
  // The showing could not be shown: the player hears that no video is ready.
  void ShowingFailed(int serial);
  // One play of the placement's video, asked for by the free-gold button.
  struct PlacementPlay {
    bool pending = false;
    bool started = false;
    bool paid = false;
  };
  void PlacementStarted();
  // A placement video's proof of a view watched to its end; pays once per play.
  void PlacementWatched();
  // The play is over: the reward is told, or, for a play that never started, that none is ready.
  void PlacementFinished(bool completedView);
  // Runs `work` on the main thread if End() has not come by then.
  void OnMainThread(std::function<void()> work);
  static void OnMainThread(std::weak_ptr<bool> alive, std::function<void()> work);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<platform::Subscription> placementSubscriptions_;
  std::vector<platform::Subscription> adSubscriptions_;  // those of _rewardedAd
  AdShowing showing_;
  int showingSerial_ = 0;
  int loadSerial_ = 0;
  PlacementPlay placementPlay_;
};

}  // namespace Brivane::Core::FreeCoin

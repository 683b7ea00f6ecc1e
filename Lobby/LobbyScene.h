#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameCore/View/SceneBase.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/ads/MobileAds.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

namespace SourthCard::Lobby {

// The lobby's controller: the player panel, the ways into the tables and the popups. It is
// the current screen controller while it is active, so popups reach it to refresh the panel,
// to show a notice or to go to a table. Each start of the lobby restarts the count of time
// online that the gift popup pays for.
class LobbyScene : public ::Core::View::SceneBase {
 public:
  platform::Node* center = nullptr;
  platform::Node* btnAvatar = nullptr;
  platform::Node* btnMission = nullptr;
  platform::Node* btnMissions = nullptr;  // opens the mission popup
  platform::Node* btnLuckyWheel = nullptr;
  platform::Node* btnGift = nullptr;
  platform::Node* btnHelp = nullptr;
  platform::Node* btnExit = nullptr;  // its click also answers the back key
  platform::Node* btnSetting = nullptr;
  platform::Node* btnCardTable = nullptr;  // the way to the Southern card table
  platform::Label* txtName = nullptr;
  platform::Label* txtGold = nullptr;
  platform::Node* popupSetting = nullptr;
  platform::Node* popupLuckyWheel = nullptr;
  platform::Node* popupNotifi = nullptr;
  platform::Node* popupExit = nullptr;
  platform::Node* popupGift = nullptr;
  platform::Node* popupHelp = nullptr;
  platform::Node* popupMission = nullptr;
  platform::Node* popupLoadScene = nullptr;  // the overlay while a table loads or the app ends
  platform::Node* popupPersional = nullptr;
  platform::Node* playerInfo = nullptr;  // the player panel, with its Player
  platform::Node* progress = nullptr;    // the overlay's bar, scaled across from 0 to 1
  // Marks on the lucky-wheel and gift buttons while a spin or the gift's gold waits.
  platform::Node* badgeLuckyWheel = nullptr;
  platform::Node* badgeGift = nullptr;
  static constexpr float kBadgeSeconds = 0.5f;

  // Advertising: the banner, and the two video sources of the free-gold button.
  std::string _adUnitId;
  std::unique_ptr<platform::ads::BannerView> _bannerView;
  std::string placementID;
  std::string reward_admod;
  std::shared_ptr<platform::ads::RewardedAd> _rewardedAd;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // Lets the player into the chosen table only with its entry gold; otherwise a notice.
  void LoadScene() override;
  void ShowNotifiPopup(std::string titler, std::string content, bool isOne,
                       bool isCloseParent) override;
  // In the notice popup, once it is free and no table is loading.
  bool ShowNotice(const std::string& msg) override;
  void PlayerInfoUpdate() override;
  void ResizeCamera() override;
  // The back key: closes the open popup, in the lobby's order, or offers to quit.
  void ExitEvent() override;

  void Init();
  void SaveTimeOnline();
  platform::Routine LoadGame(std::string sceneName);
  // The confirmed exit: the overlay's bar fills, then the app ends.
  void QuitGame();
  // Shows the badges of the rewards that wait to be taken.
  void ShowBadges();

  void OnAvatarClick();
  // The free-gold video: the placement's if it has one, else the rewarded ad, else a notice.
  void OnMissionClick();
  // The mission popup, whose watch-video entries run the plug-in's rewarded video.
  void OnMissionsClick();
  void OnLuckyWheel();
  void OnGiftClick();
  void OnHelpClick();
  void OnSettingClick();
  void OnExitClick();
  // Sits the player at the card table, with its stake, if they have its entry gold.
  void OnCardTableClick();

  // The banner of the screen: made if there is none, then asked for an ad.
  void LoadAd();
  void CreateBannerView();
  void DestroyAd();

  void LoadRewardedAd();
  void RegisterEventHandlers(std::shared_ptr<platform::ads::RewardedAd> ad);
  void RegisterReloadHandler(std::shared_ptr<platform::ads::RewardedAd> ad);
  void ShowRewardedAd();
  // Listens to the placement video SDK for as long as this lobby lives.
  void initEventHandlers();
  void onNotReady();
  void ShowNotReadyDialog();
  // A line of the placement video's log, with its tag and the local date and time.
  static void DebugLog(const std::string& message);
  static constexpr const char* kDebugTag = "[FreeGold] ";

  bool leaving() const { return leaving_; }

 private:
  void PlayButtonSound(platform::Node* btn);
  void ShowPopup(platform::Node* popup);
  void ClosePopup(platform::Node* popup);
  void OpenExitPopup();
  // The way into a table screen: only with the entry gold of the table chosen, else a notice.
  void LoadTable(const std::string& sceneName);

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
  // Runs `work` on the main thread if this lobby is still there then.
  void OnMainThread(std::function<void()> work);
  static void OnMainThread(std::weak_ptr<bool> alive, std::function<void()> work);

  bool leaving_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<platform::Subscription> placementSubscriptions_;
  std::vector<platform::Subscription> adSubscriptions_;  // those of _rewardedAd
  AdShowing showing_;
  int showingSerial_ = 0;
  int loadSerial_ = 0;
  PlacementPlay placementPlay_;
};

}  // namespace SourthCard::Lobby

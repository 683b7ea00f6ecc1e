#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "BrivaneCore/FreeCoin/FreeGoldVideo.h"
#include "GameCore/View/SceneBase.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/ads/MobileAds.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

namespace SourthCard::Lobby {

class LobbyManager;

// The lobby's controller: the player panel, the ways into the tables and the popups. It is
// the current screen controller while it is active, so popups reach it to refresh the panel,
// to show a notice or to go to a table. Each start of the lobby restarts the count of time
// online that the gift popup pays for.
class LobbyScene : public ::Core::View::SceneBase {
 public:
  platform::Node* center = nullptr;
  LobbyManager* tables = nullptr;  // the tiers and tiles, whose tiles show what is out of reach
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

  // Advertising: the banner; the free-gold button's videos are freeGold()'s.
  std::string _adUnitId;
  std::unique_ptr<platform::ads::BannerView> _bannerView;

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
  // The gold the cheapest table asks to sit down.
  static int64_t CheapestEntry();
  // With less gold than the cheapest table asks: says so, after `before` if it is not empty, and
  // offers the ways back to gold (the free gold, the gift with what it holds, the wheel while a
  // spin waits) as the notice's buttons. False when the player can afford a table.
  bool OfferWaysBack(const std::string& before = "");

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

  // The free-gold button's videos, which this lobby owns; these hand on to them.
  Brivane::Core::FreeCoin::FreeGoldVideo& freeGold() { return freeGold_; }
  void LoadRewardedAd() { freeGold_.LoadRewardedAd(); }
  void RegisterEventHandlers(std::shared_ptr<platform::ads::RewardedAd> ad) {
    freeGold_.RegisterEventHandlers(std::move(ad));
  }
  void RegisterReloadHandler(std::shared_ptr<platform::ads::RewardedAd> ad) {
    freeGold_.RegisterReloadHandler(std::move(ad));
  }
  void ShowRewardedAd() { freeGold_.ShowRewardedAd(); }
  // Listens to the placement video SDK for as long as this lobby lives.
  void initEventHandlers() { freeGold_.initEventHandlers(); }
  void onNotReady() { freeGold_.onNotReady(); }
  void ShowNotReadyDialog() { freeGold_.ShowNotReadyDialog(); }
  static void DebugLog(const std::string& message) {
    Brivane::Core::FreeCoin::FreeGoldVideo::DebugLog(message);
  }
  static constexpr const char* kDebugTag = Brivane::Core::FreeCoin::FreeGoldVideo::kDebugTag;

  bool leaving() const { return leaving_; }

 private:
  void PlayButtonSound(platform::Node* btn);
  void ShowPopup(platform::Node* popup);
  void ClosePopup(platform::Node* popup);
  void OpenExitPopup();
  // The way into a table screen: only with the entry gold of the table chosen, else a notice.
  void LoadTable(const std::string& sceneName);

  bool leaving_ = false;
  Brivane::Core::FreeCoin::FreeGoldVideo freeGold_;
};

}  // namespace SourthCard::Lobby

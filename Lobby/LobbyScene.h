#pragma once

#include <ctime>
#include <string>

#include "GameCore/View/SceneBase.h"
#include "platform/Routine.h"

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
  static inline const std::string KEY_ONLINE_TIME = "online_time";
  static inline const std::string KEY_START_TIME = "start_time";

  platform::Node* center = nullptr;
  platform::Node* btnAvatar = nullptr;
  platform::Node* btnMission = nullptr;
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

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update(float dt) override;

  // Lets the player into the chosen table only with its entry gold; otherwise a notice.
  void LoadScene() override;
  void ShowNotifiPopup(std::string titler, std::string content, bool isOne,
                       bool isCloseParent) override;
  void PlayerInfoUpdate() override;
  void ResizeCamera() override;
  // The back key: closes the open popup, in the lobby's order, or offers to quit.
  void ExitEvent() override;

  void Init();
  void SaveTimeOnline();
  platform::Routine LoadGame(std::string sceneName);
  // The confirmed exit: the overlay's bar fills, then the app ends.
  void QuitGame();

  void OnAvatarClick();
  void OnLuckyWheel();
  void OnGiftClick();
  void OnHelpClick();
  void OnSettingClick();
  void OnExitClick();
  // Sits the player at the card table, with its stake, if they have its entry gold.
  void OnCardTableClick();

  // The preference key of a day: its local date as "MM/dd/yyyy".
  static std::string DateKey(const std::tm& local);
  // A moment as the gift popup reads it back: UTC day, hour, minute and second, joined by ":".
  static std::string StartTimeText(const std::tm& utc);

  bool leaving() const { return leaving_; }

 private:
  void PlayButtonSound(platform::Node* btn);
  void ShowPopup(platform::Node* popup);
  void ClosePopup(platform::Node* popup);
  void OpenExitPopup();
  // The way into a table screen: only with the entry gold of the table chosen, else a notice.
  void LoadTable(const std::string& sceneName);

  bool leaving_ = false;
};

}  // namespace SourthCard::Lobby

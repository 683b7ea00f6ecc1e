#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Node;
}

namespace Core::Dialog {
class DialogHandler;
}

namespace TaiXiu::Game {

// The dice table's popups and which of them a message, a tap or the back key goes to. The
// table asks it to show things; it asks the table only whether bets are at stake and to leave.
class TablePopups {
 public:
  platform::Node* popupLoadScene = nullptr;
  platform::Node* progressLoad = nullptr;
  platform::Node* popExitGame = nullptr;
  platform::Node* popupMenu = nullptr;
  platform::Node* popupMessanger = nullptr;
  platform::Node* popupPersional = nullptr;
  platform::Node* popupNavigator = nullptr;
  platform::Node* popupThongKe = nullptr;
  platform::Node* popupSetting = nullptr;
  platform::Node* popupHelp = nullptr;
  // The notice over the other popups, for what they have to tell (a name too short).
  platform::Node* popupNotifi = nullptr;

  // What the exit popup's yes does, and whether its question warns of bets at stake.
  std::function<void()> leave;
  std::function<bool()> betsAtStake;

  void ShowLoading();
  void ShowNotify(const std::string& msg, bool isAutoFinish);
  // In the message popup once it is free; false when it is showing something already.
  bool ShowNotice(const std::string& msg);
  // Slides the message away, then calls `then` (at once when there is no message popup).
  void CloseMessage(std::function<void()> then);
  void ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                       bool isCloseParent);
  void ShowPlayerPersional(const std::string& userName, const std::string& pathAvatar, int64_t gold,
                           int level, bool isEditName);
  void OpenPopupExit();
  // The exit popup's question, with the warning while bets are at stake.
  void UpdateExitQuestion();
  // The back key: the topmost popup closes, or else the menu opens or closes.
  void BackKey();
  void ToggleNavigator();
  void ShowPopupSetting();
  void ShowPopupThongKe();

 private:
  // The open help, profile, settings or statistics popup that is drawn on top, if any.
  Core::Dialog::DialogHandler* FrontPopup() const;
};

}  // namespace TaiXiu::Game

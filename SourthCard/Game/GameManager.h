#pragma once

#include "GameCore/View/SceneBase.h"
#include "platform/RunState.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

namespace SourthCard::Game {

// The card table screen's controller: the back key and the pause button offer to leave, the
// settings button opens the settings, the help button the card rules, and leaving goes back to
// the lobby.
class GameManager : public ::Core::View::SceneBase {
 public:
  platform::Node* popupLeaveGame = nullptr;
  platform::Node* popupSetting = nullptr;
  platform::Node* popupHelp = nullptr;
  platform::Node* popupLoading = nullptr;
  platform::Button* btnSetting = nullptr;
  platform::Button* btnHelp = nullptr;
  platform::Button* btnPause = nullptr;

  static GameManager*& Instance() { return platform::RunState::Current().Instance<GameManager>(); }

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void Init();
  // Closes the leave, the settings or the help popup, or else offers to leave.
  void ExitEvent() override;
  // Back to the lobby, the bar following the load; the sound stays as it is.
  void LoadScene() override;
  void OnPauseClick();
  void OnSettingClick();
  void OnHelpClick();

 private:
  bool leaving_ = false;
};

}  // namespace SourthCard::Game

#pragma once

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace Brivane::Popups {

// The table's fold-out panel: leave the table, settings, statistics, help. It unfolds on the y
// axis; whatever the chosen entry does happens once it has folded up again.
class PopupNavigator : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;

  platform::Button* btnLogout = nullptr;
  platform::Button* btnSetting = nullptr;
  platform::Button* btnThongKe = nullptr;
  platform::Button* btnHelp = nullptr;
  platform::Label* txtLogout = nullptr;
  platform::Label* txtSetting = nullptr;
  platform::Label* txtThongke = nullptr;
  platform::Label* txtHelp = nullptr;
  // The table's statistics, opened by the statistics entry.
  ::Core::Dialog::DialogHandler* popupThongKe = nullptr;
  // The rules, the table's controls and the returns: the lobby's help popup.
  ::Core::Dialog::DialogHandler* popupHelp = nullptr;

  PopupNavigator() : DialogHandler(Slide::ScaleY(kMoveSeconds)) {}
  void Awake() override;
  void Open() override;
  void Close() override;
  void OnThongKeClick();
  void OnSettingClick();
  void OnHelpClick();
  void OnLogoutClick();
  void Finish();
};

}  // namespace Brivane::Popups

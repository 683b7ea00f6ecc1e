#pragma once

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace SourthCard::Popups {

// Quit confirmation. Yes slides the popup away and hands over to the opener's callback, which
// leaves the screen or the app; no closes it and forgets the callback.
class PopupExitGame : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 1500;
  static constexpr float kConfirmY = 2000;

  platform::Button* btnOk = nullptr;
  platform::Button* btnCancel = nullptr;
  platform::Label* txtTitler = nullptr;
  platform::Label* txtContent = nullptr;

  PopupExitGame() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void Open() override;
  void Close() override;
  void OnOkClick();
  void OnCancelClick();
  void Finish();
};

}  // namespace SourthCard::Popups

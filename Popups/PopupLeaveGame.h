#pragma once

#include <functional>

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace Brivane::Popups {

// Leave-the-game confirmation: yes leaves through the exit callback once the popup is gone.
class PopupLeaveGame : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;

  platform::Label* txtTitler = nullptr;
  platform::Label* txtContent = nullptr;
  platform::Button* btnYes = nullptr;
  platform::Button* btnNo = nullptr;
  std::function<void()> _callbackExit;

  PopupLeaveGame() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void Open() override;
  void Close() override;
  void OnYesClick();
  void OnNoClick();
  void Finish();
};

}  // namespace Brivane::Popups

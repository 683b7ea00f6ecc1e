#pragma once

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace Brivane::Core::Popups {

// Menu panel with a quit button and a log-out button; log-out runs the opener's callback once
// the panel has gone.
class PopupMenu : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;

  platform::Button* btnQuit = nullptr;
  platform::Button* btnLogOut = nullptr;
  platform::Label* txtTitler = nullptr;
  platform::Label* txtSound = nullptr;
  platform::Label* txtMusic = nullptr;
  platform::Label* txtLogOut = nullptr;

  PopupMenu() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void Open() override;
  void Close() override;
  void OnQuitClick();
  void OnLogOutClick();
  void Finish();
};

}  // namespace Brivane::Core::Popups

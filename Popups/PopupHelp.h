#pragma once

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace Brivane::Popups {

// The rules of the game. The screen carries the text in Vietnamese and in English; the popup
// shows the one of the player's language.
class PopupHelp : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;

  platform::Label* txtTitler = nullptr;
  platform::Label* txtContentVN = nullptr;
  platform::Label* txtContentEn = nullptr;
  platform::Button* btnQuit = nullptr;

  void Awake() override;
  void Open() override;
  void Close() override;
  void OnQuitClick();
  void Finish();
};

}  // namespace Brivane::Popups

#pragma once

#include <functional>

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace Brivane::Popups {

// The rules of the game, on a second page the table's buttons, keys and road of results, and on a
// third what each door gives back on average. The screen
// carries both texts in Vietnamese and in English; the popup shows those of the player's language.
class PopupHelp : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;

  platform::Label* txtTitler = nullptr;
  platform::Label* txtContentVN = nullptr;
  platform::Label* txtContentEn = nullptr;
  platform::Label* txtTableVN = nullptr;
  platform::Label* txtTableEn = nullptr;
  platform::Label* txtReturnsVN = nullptr;
  platform::Label* txtReturnsEn = nullptr;
  platform::Button* btnQuit = nullptr;
  // Plays the table's guide again; shown only where a screen hands over `replayGuide`.
  platform::Button* btnGuide = nullptr;
  std::function<void()> replayGuide;

  PopupHelp() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void Open() override;
  void Close() override;
  void OnQuitClick();
  void OnGuideClick();
  void Finish();
};

}  // namespace Brivane::Popups

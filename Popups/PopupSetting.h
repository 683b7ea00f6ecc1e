#pragma once

#include <array>

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
class Node;
struct Sprite;
}  // namespace platform

namespace SourthCard::Popups {

// The sound and music switches. OK stores both and applies them at once; Cancel leaves the
// stored settings alone, though the switches keep the positions shown until the screen ends.
class PopupSetting : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 1500;

  platform::Label* txtTitler = nullptr;
  platform::Label* txtSound = nullptr;
  platform::Label* txtMusic = nullptr;
  platform::Button* btnSound = nullptr;  // its node carries the switch image
  platform::Button* btnMusic = nullptr;
  platform::Button* btnOk = nullptr;
  platform::Button* btnCancel = nullptr;
  std::array<const platform::Sprite*, 2> listSprSetting{};  // 0: on, 1: off
  // The knob inside each switch: at the right end while on, at the left end while off.
  platform::Node* knobSound = nullptr;
  platform::Node* knobMusic = nullptr;

  PopupSetting() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void Open() override;
  void Close() override;
  void OnSoundClick();
  void OnMusicClick();
  void OnOkClick();
  void OnCancelClick();
  void Finish();

  bool soundShown() const { return isSound; }
  bool musicShown() const { return isMusic; }

 private:
  void ShowSwitch(platform::Button* button, platform::Node* knob, bool on);

  bool isSound = true;
  bool isMusic = true;
};

}  // namespace SourthCard::Popups

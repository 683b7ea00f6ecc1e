#pragma once

#include <functional>
#include <string>

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace SourthCard::Popups {

// A notice with a title, a text and either one button or a confirm/cancel pair. A request
// while it is shown replaces what it says without moving it again.
class PopupNotifi : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 1500;

  platform::Button* btnOk = nullptr;
  platform::Button* btnCancel = nullptr;
  platform::Button* btnSure = nullptr;
  platform::Label* txtTitler = nullptr;
  platform::Label* txtContent = nullptr;
  std::function<void()> _callBack;  // runs when the confirm button is pressed

  PopupNotifi() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;

  void SetNotifiInfo(const std::string& titler, const std::string& content, bool isOne,
                     bool isCloseParent);
  void OpenNotifi(const std::string& titler, const std::string& content, bool isOne,
                  bool isCloseParent);
  void Open() override;
  void Close() override;
  void OnOkClick();
  void OnCancelClick();
  void OnSureClick();
  void Finish();

  bool closesParent() const { return isCloseParent; }

 private:
  bool isCloseParent = true;
};

}  // namespace SourthCard::Popups

#pragma once

#include <string>

#include "GameCore/Dialog/DialogHandler.h"
#include "platform/Routine.h"

namespace platform {
class Label;
}

namespace Brivane::Popups {

// The table's one-line message: slides down into view and, when asked, goes away by itself
// after two seconds.
class PopupMessanger : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.4f;
  static constexpr float kAutoCloseSeconds = 2.0f;
  static constexpr float kParkedY = 2000;

  bool isAutoFinish = false;

  PopupMessanger() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void OnEnable() override;

  void SetNotify(const std::string& msg);
  void UpdateNotify(const std::string& msg);
  void ShowNotify(const std::string& msg);
  void Open() override;
  void Close() override;
  void Finish();

  platform::Label* label() const { return txtNotify; }

 private:
  platform::Routine WaitThenClose();

  platform::Label* txtNotify = nullptr;
  platform::RoutineId waitingClose_ = 0;
};

}  // namespace Brivane::Popups

/*
 * Shows a message and, with isAutoFinish set, starts a routine that moves it out again. The id of
 * that routine is kept in waitingClose_, which is 0 when no wait is pending.
 */
#include "Popups/PopupMessanger.h"

#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

void PopupMessanger::OnEnable() {
  DialogHandler::OnEnable();
  txtNotify = node()->GetComponentInChildren<platform::Label>(true);
}

void PopupMessanger::SetNotify(const std::string& msg) {
  if (txtNotify) txtNotify->text = msg;
}

void PopupMessanger::UpdateNotify(const std::string& msg) { SetNotify(msg); }

void PopupMessanger::ShowNotify(const std::string& msg) {
  SetNotify(msg);
  MoveIn();
  if (isAutoFinish) {
    // A new message restarts the wait: shown 1.5 seconds after the last one, it still gets its
    // full 2 seconds.
    if (waitingClose_) StopRoutine(waitingClose_);
    waitingClose_ = StartRoutine(WaitThenClose());
  }
}

platform::Routine PopupMessanger::WaitThenClose() {
  co_await platform::WaitForSeconds(kAutoCloseSeconds);
  // The wait is over, so a ShowNotify during the move out finds no routine to stop.
  waitingClose_ = 0;
  MoveOut([this] { Finish(); });
}

void PopupMessanger::Open() { SlideIn(); }

void PopupMessanger::Close() {
  SlideOut([this] { Finish(); });
}

void PopupMessanger::Finish() {
  waitingClose_ = 0;
  // The callback may hand the popup the next game's message.
  FinishDialog(Holder::Off, End::RunOnce);
}

}  // namespace Brivane::Popups

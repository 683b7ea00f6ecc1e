/*
 * Shows a line of text that can leave by itself. ShowNotify sets the text, slides it in and, with
 * isAutoFinish, starts a timed routine whose id waitingClose_ holds. That routine or Close slides
 * it out, and Finish then hides the nodes and runs _okCallback.
 */
#include "Popups/PopupMessanger.h"

#include <utility>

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
  RunAnimationY(0, kMoveSeconds);
  if (isAutoFinish) {
    // A new message restarts the wait: shown at 0 and again at 1.5 seconds, the popup leaves at
    // 3.5, not at 2.
    if (waitingClose_) StopRoutine(waitingClose_);
    waitingClose_ = StartRoutine(WaitThenClose());
  }
}

platform::Routine PopupMessanger::WaitThenClose() {
  co_await platform::WaitForSeconds(kAutoCloseSeconds);
  // The wait is over, so the id is dropped and a later ShowNotify does not try to stop this
  // routine.
  waitingClose_ = 0;
  RunAnimationY(kParkedY, kMoveSeconds, [this] { Finish(); });
}

void PopupMessanger::Open() {
  RunAnimationY(0, kMoveSeconds);
  DialogHandler::Open();
}

void PopupMessanger::Close() {
  RunAnimationY(kParkedY, kMoveSeconds, [this] { Finish(); });
  DialogHandler::Close();
}

void PopupMessanger::Finish() {
  waitingClose_ = 0;
  node()->SetActive(false);
  if (platform::Node* holder = node()->parent()) holder->SetActive(false);
  if (_okCallback) {
    // The callback may hand the popup a new one (the next game's message), so clear first.
    auto callback = std::move(_okCallback);
    _okCallback = nullptr;
    callback();
  }
}

}  // namespace Brivane::Popups

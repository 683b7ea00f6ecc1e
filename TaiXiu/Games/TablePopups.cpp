/*
 * Routes the dice table's messages, questions and back key to the popups wired into it. The table
 * sets the popup nodes, `leave` and `betsAtStake`; each call then reads them afresh, so a popup
 * that was never set costs only its own feature. A message or notice that is already on screen has
 * its text replaced, while a hidden one is opened. The back key works through what is open from
 * front to back and reaches the menu last.
 */
#include "TaiXiu/Games/TablePopups.h"

#include <utility>

#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/Helper.h"
#include "Popups/PopupExitGame.h"
#include "Popups/PopupMessanger.h"
#include "Popups/PopupNavigator.h"
#include "Popups/PopupNotifi.h"
#include "Popups/PopupPersional.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Core::Model::Helper;
using platform::Node;

namespace {

// Shows a popup the way every popup is shown: its holder, then itself.
void Activate(Node* popup) {
  if (!popup) return;
  // The holder has to be active as well, or the popup would not count as active in the hierarchy,
  // which later calls test.
  if (Node* holder = popup->parent()) holder->SetActive(true);
  popup->SetActive(true);
}

// Null stands both for an unset node and for a node without this component, so after one check
// callers may use the node too.
template <class Popup>
Popup* As(Node* popup) {
  return popup ? popup->GetComponent<Popup>() : nullptr;
}

}  // namespace

void TablePopups::ShowLoading() { Activate(popupLoadScene); }

void TablePopups::ShowNotify(const std::string& msg, bool isAutoFinish) {
  auto* message = As<Brivane::Popups::PopupMessanger>(popupMessanger);
  if (!message) {
    platform::Log::Debug("message: " + msg);
    return;
  }
  if (popupMessanger->activeInHierarchy()) {
    message->isAutoFinish = isAutoFinish;
    message->UpdateNotify(msg);
    return;
  }
  Activate(popupMessanger);
  // Set before the text is shown, so that the message opens with this call's setting and not the
  // one left by the message before.
  message->isAutoFinish = isAutoFinish;
  message->ShowNotify(msg);
}

// A message on screen is never overwritten from here: on false the text was dropped, and the
// caller has to offer it again.
bool TablePopups::ShowNotice(const std::string& msg) {
  if (!popupMessanger || popupMessanger->activeInHierarchy()) return false;
  ShowNotify(msg, true);
  return true;
}

void TablePopups::CloseMessage(std::function<void()> then) {
  auto* message = As<Brivane::Popups::PopupMessanger>(popupMessanger);
  if (!message) {
    if (then) then();
    return;
  }
  // Stored before Close, so that it is in place however soon the popup finishes. An empty `then`
  // also removes a callback left by an earlier call.
  message->_okCallback = std::move(then);
  message->Close();
}

void TablePopups::ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                                  bool isCloseParent) {
  auto* notice = As<SourthCard::Popups::PopupNotifi>(popupNotifi);
  if (!notice) return;
  if (popupNotifi->activeInHierarchy()) {
    notice->SetNotifiInfo(titler, content, isOne, isCloseParent);
    return;
  }
  Activate(popupNotifi);
  notice->OpenNotifi(titler, content, isOne, isCloseParent);
}

void TablePopups::ShowPlayerPersional(const std::string& userName, const std::string& pathAvatar,
                                      int64_t gold, int level, bool isEditName) {
  auto* popup = As<Brivane::Popups::PopupPersional>(popupPersional);
  if (!popup) return;
  // The lambda holds the arguments by reference, so it may run only during this call and must not
  // be kept for later.
  popup->Show([&] {
    popup->SetInfo(userName, pathAvatar, gold, level);
    popup->SetEditName(isEditName);
  });
}

void TablePopups::OpenPopupExit() {
  auto* popup = As<SourthCard::Popups::PopupExitGame>(popExitGame);
  if (!popup) return;
  // `leave` is looked up when the player says yes, so it may be wired or changed after the popup
  // has opened.
  popup->_okCallback = [this] {
    if (leave) leave();
  };
  popup->Show();
  UpdateExitQuestion();
}

// Builds the whole text anew each time, so it can be called repeatedly while the popup is open:
// the warning line comes and goes with the stakes and is never added twice.
void TablePopups::UpdateExitQuestion() {
  auto* popup = As<SourthCard::Popups::PopupExitGame>(popExitGame);
  if (!popup || !popup->txtContent) return;
  std::string question = Helper::GetText("dialog_pause");
  if (betsAtStake && betsAtStake()) {
    question += '\n';
    question += Helper::GetText("leave_bets_lost");
  }
  popup->txtContent->text = question;
}

void TablePopups::BackKey() {
  // A popup in front of the table closes first, the topmost of them, before the table's own
  // back-key steps.
  if (Core::Dialog::DialogHandler* front = FrontPopup()) {
    front->Close();
    return;
  }
  // The first active one of these uses up the key press, so a single press never closes two popups
  // or opens the menu behind one.
  for (Node* popup : {popupNotifi, popExitGame, popupMenu})
    if (popup && popup->activeInHierarchy()) {
      if (auto* dialog = As<Core::Dialog::DialogHandler>(popup)) dialog->Close();
      return;
    }
  ToggleNavigator();
}

Core::Dialog::DialogHandler* TablePopups::FrontPopup() const {
  // In the order they are drawn, topmost first.
  for (Node* popup : {popupHelp, popupPersional, popupSetting, popupThongKe})
    if (auto* dialog = As<Core::Dialog::DialogHandler>(popup); dialog && dialog->isOpen())
      return dialog;
  return nullptr;
}

void TablePopups::ToggleNavigator() {
  auto* navigator = As<Brivane::Popups::PopupNavigator>(popupNavigator);
  if (!navigator) return;
  if (popupNavigator->activeInHierarchy()) {
    // Dropped before closing, so that closing the menu this way cannot open the settings. The
    // opening branch sets it again each time.
    navigator->_okCallback = nullptr;
    navigator->Close();
    return;
  }
  navigator->_okCallback = [this] { ShowPopupSetting(); };
  navigator->Show();
}

void TablePopups::ShowPopupThongKe() {
  auto* popup = As<TaiXiuThongKe>(popupThongKe);
  if (popup && !popup->isOpen()) popup->Open();
}

void TablePopups::ShowPopupSetting() {
  if (auto* popup = As<Core::Dialog::DialogHandler>(popupSetting)) popup->Show();
}

}  // namespace TaiXiu::Game

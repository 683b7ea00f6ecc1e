/*
 * Turns a tap on the menu into a step that follows once the menu has slid out. A handler with such
 * a step stores it in _okCallback and only then calls Close, because Finish ends the dialog with
 * End::Run when the slide is over.
 */
#include "Popups/PopupNavigator.h"

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/View/SceneBase.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using ::Core::Model::EventListener;
using ::Core::Model::Helper;

void PopupNavigator::Awake() {
  DialogHandler::Awake();
  Helper::Init();
  if (txtLogout) txtLogout->text = Helper::GetText("exit_lobby");
  if (txtSetting) txtSetting->text = Helper::GetText("setting");
  if (txtThongke) txtThongke->text = Helper::GetText("thong_ke");
  if (txtHelp) txtHelp->text = Helper::GetText("help");
  if (btnLogout) EventListener::AddEvent(btnLogout, [this] { OnLogoutClick(); });
  if (btnSetting) EventListener::AddEvent(btnSetting, [this] { OnSettingClick(); });
  if (btnThongKe) EventListener::AddEvent(btnThongKe, [this] { OnThongKeClick(); });
  if (btnHelp) EventListener::AddEvent(btnHelp, [this] { OnHelpClick(); });
}

void PopupNavigator::Open() { SlideIn(); }

void PopupNavigator::Close() {
  SlideOut([this] { Finish(); });
}

void PopupNavigator::OnThongKeClick() {
  // The target popup is looked up when the callback runs, not at the tap; if it is null, the menu
  // just closes.
  _okCallback = [this] {
    if (popupThongKe) popupThongKe->Open();
  };
  Close();
}

// Stores no step of its own, so _okCallback stays as it was before the tap.
void PopupNavigator::OnSettingClick() { Close(); }

void PopupNavigator::OnHelpClick() {
  _okCallback = [this] {
    if (popupHelp) popupHelp->Show();
  };
  Close();
}

void PopupNavigator::OnLogoutClick() {
  // Runs at the tap itself, while the scene change waits in the callback.
  Brivane::Config::GameStatic::CloseBetting();
  _okCallback = [] {
    if (auto* scene = ::Core::View::SceneBase::Instance()) scene->LoadScene();
  };
  Close();
}

void PopupNavigator::Finish() { FinishDialog(Holder::Kept, End::Run); }

}  // namespace Brivane::Popups

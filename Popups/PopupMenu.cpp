/*
 * Runs a panel whose two buttons both close it. Finish ends the dialog with End::Run, so what
 * _okCallback holds by then decides whether a tap does more than close.
 */
#include "Popups/PopupMenu.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Brivane::Core::Popups {

using ::Core::Model::EventListener;
using ::Core::Model::Helper;

void PopupMenu::Awake() {
  DialogHandler::Awake();
  if (btnLogOut) EventListener::AddEvent(btnLogOut, [this] { OnLogOutClick(); });
  if (btnQuit) EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("menu_titler");
}

void PopupMenu::Open() { SlideIn(); }

void PopupMenu::Close() {
  SlideOut([this] { Finish(); });
}

void PopupMenu::OnQuitClick() {
  // Emptied before Close so that quitting has nothing to run; OnLogOutClick leaves it set.
  _okCallback = nullptr;
  Close();
}

void PopupMenu::OnLogOutClick() { Close(); }

void PopupMenu::Finish() { FinishDialog(Holder::Off, End::Run); }

}  // namespace Brivane::Core::Popups

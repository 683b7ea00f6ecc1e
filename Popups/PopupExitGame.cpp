/*
 * Runs a yes/no dialog on the slides of its base class. Both buttons play their sound first. No
 * goes through Close(), whose slide ends in Finish(); yes makes its own vertical move and calls
 * the stored callback when that ends, without passing through Finish().
 */
#include "Popups/PopupExitGame.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace SourthCard::Popups {

using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;
using ::Core::Util::Utils;

void PopupExitGame::Awake() {
  DialogHandler::Awake();
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("exit_game");
  if (txtContent) txtContent->text = Helper::GetText("dialog_pause");
  if (btnOk) Utils::SetText(btnOk->node(), Helper::GetText("yes"));
  if (btnCancel) Utils::SetText(btnCancel->node(), Helper::GetText("no"));
  if (btnOk) EventListener::AddEvent(btnOk, [this] { OnOkClick(); });
  if (btnCancel) EventListener::AddEvent(btnCancel, [this] { OnCancelClick(); });
}

void PopupExitGame::Open() { SlideIn(); }

void PopupExitGame::Close() {
  SlideOut([this] { Finish(); });
}

void PopupExitGame::OnOkClick() {
  SoundManager::PlaySound(btnOk ? btnOk->audio : nullptr);
  // The popup stays active: the callback takes the player off this screen or out of the app.
  RunAnimationY(kConfirmY, kMoveSeconds, [this] {
    // An opener may have set no callback, and calling an empty std::function throws.
    if (_okCallback) _okCallback();
  });
}

void PopupExitGame::OnCancelClick() {
  SoundManager::PlaySound(btnCancel ? btnCancel->audio : nullptr);
  Close();
}

void PopupExitGame::Finish() {
  // Emptied before FinishDialog(), so a refusal leaves no action behind for the dialog's end or a
  // later opening.
  _okCallback = nullptr;
  FinishDialog();
}

}  // namespace SourthCard::Popups

/*
 * Asks for a yes or no and carries the answer in one field. Both buttons slide the popup out, and
 * Finish, which Close hands to SlideOut, calls _callbackExit if it is still set.
 */
#include "Popups/PopupLeaveGame.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"

namespace Brivane::Popups {

using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;

void PopupLeaveGame::Awake() {
  DialogHandler::Awake();
  Helper::Init();
  if (btnYes) EventListener::AddEvent(btnYes, [this] { OnYesClick(); });
  if (btnNo) EventListener::AddEvent(btnNo, [this] { OnNoClick(); });
}

void PopupLeaveGame::Open() { SlideIn(); }

void PopupLeaveGame::Close() {
  SlideOut([this] { Finish(); });
}

void PopupLeaveGame::OnYesClick() {
  SoundManager::PlaySound(btnYes ? btnYes->audio : nullptr);
  Close();
}

void PopupLeaveGame::OnNoClick() {
  SoundManager::PlaySound(btnNo ? btnNo->audio : nullptr);
  // Cleared before Close, since Finish tests it at the end of the slide; left set, a no would run
  // the exit as well.
  _callbackExit = nullptr;
  Close();
}

void PopupLeaveGame::Finish() {
  FinishDialog(Holder::OffFirst);
  if (_callbackExit) _callbackExit();
}

}  // namespace Brivane::Popups

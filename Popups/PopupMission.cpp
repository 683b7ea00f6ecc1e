#include "Popups/PopupMission.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "Popups/ItemFreeCoin.h"
#include "Protocol/ItemName.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using Brivane::Protocol::ItemName;
using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;

void PopupMission::Awake() {
  DialogHandler::Awake();
  if (btnQuit) EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("mission_titler");
  SetCallBack();
}

void PopupMission::SetCallBack() {
  for (platform::Node* entry : listItemVideo) {
    if (!entry || entry->name() == ItemName::VUNGLE) continue;
    if (entry->name() != ItemName::ADMOD_REWARD_VIDEO) continue;
    if (auto* item = entry->GetComponent<ItemFreeCoin>())
      item->_callback = [this] {
        if (showRewardVideo) showRewardVideo();
      };
  }
}

void PopupMission::Open() { SlideIn(); }

void PopupMission::Close() {
  SlideOut([this] { Finish(); });
}

void PopupMission::OnQuitClick() {
  SoundManager::PlaySound(btnQuit ? btnQuit->audio : nullptr);
  Close();
}

void PopupMission::Finish() { FinishDialog(); }

}  // namespace Brivane::Popups

/*
 * Labels a watch-a-video entry and passes taps on its button to the callback its owner set.
 */
#include "Popups/ItemFreeCoin.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using ::Core::Model::Helper;

void ItemFreeCoin::Awake() {
  Helper::Init();
  if (txtContent) txtContent->text = Helper::GetText("watch_video");
  // The callback is read at the tap, so it may be set after Awake.
  if (btnWatchVideo)
    ::Core::Model::EventListener::AddEvent(btnWatchVideo, [this] { OnWatchVideoClick(); });
}

void ItemFreeCoin::OnWatchVideoClick() {
  if (_callback) _callback();
}

}  // namespace Brivane::Popups

/*
 * Copies the three unit ids at construction, claims the shared instance slot in Awake and gives it
 * up in OnDestroy.
 */
#include "GameCore/Adapter/RevicePush.h"

#include "GameCore/Adapter/AdAccount.h"
#include "platform/Engine.h"
#include "platform/Node.h"

namespace Core::Adapter {

RevicePush::RevicePush()
    : bannerId(AdAccount::kBannerId), fullId(AdAccount::kFullId), videoId(AdAccount::kVideoId) {}

void RevicePush::Awake() {
  if (Instance() && Instance() != this) {
    node()->Destroy();
    return;
  }
  Instance() = this;
  engine().DontDestroyOnLoad(node());
}

void RevicePush::OnDestroy() {
  // A rejected copy also ends here and must not clear the survivor's slot.
  if (Instance() == this) Instance() = nullptr;
}

}  // namespace Core::Adapter

#pragma once

#include "GameCore/View/SceneBase.h"
#include "platform/Routine.h"

namespace platform {
class Node;
}

namespace Brivane::Core::Splash {

// The first screen: loads the player's profile, or creates one on the first start, and then
// moves on to the lobby behind a progress bar.
class SplashScene : public ::Core::View::SceneBase {
 public:
  platform::Node* progress = nullptr;  // the bar, scaled across from 0 (empty) to 1 (full)

  void Start() override;

  void CreatePlayerMe();
  // The bar fills over three seconds, then follows the background load of the lobby.
  void LoadScene() override;
  platform::Routine LoadGame();
  platform::Routine PrefetchLobby();
  void ResizeCamera() override;
};

}  // namespace Brivane::Core::Splash

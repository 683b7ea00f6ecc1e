#include "Scenes/SceneRegistry.h"

#include "Scenes/DemoScene.h"
#include "Scenes/DiskShakeScene.h"
#include "Scenes/LobbyScene.h"
#include "Scenes/Popups/PopupGalleryScene.h"
#include "Scenes/SplashScene.h"
#include "platform/SceneManager.h"

namespace Scenes {

// Each screen file defines its Register function; add one line per screen here.
void RegisterAll(platform::SceneLoader& loader) {
  DemoScene::Register(loader);
  RegisterSplashScene(loader);
  RegisterLobbyScene(loader);
  RegisterDiskShakeScene(loader);
  RegisterPopupGalleryScene(loader);
}

}  // namespace Scenes

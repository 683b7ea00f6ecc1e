#include "Scenes/SceneRegistry.h"

#include "Scenes/BuildDiskShakeScene.h"
#include "Scenes/BuildLobbyScene.h"
#include "Scenes/BuildSplashScene.h"
#include "Scenes/DemoScene.h"
#include "Scenes/Popups/PopupGalleryScene.h"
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

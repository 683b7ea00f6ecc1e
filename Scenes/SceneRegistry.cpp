#include "Scenes/SceneRegistry.h"

#include "Scenes/BuildDiskShakeScene.h"
#include "Scenes/BuildLobbyScene.h"
#include "Scenes/BuildSourthCardScene.h"
#include "Scenes/BuildSplashScene.h"
#include "platform/SceneManager.h"

namespace Scenes {

// Each screen file defines its Register function; add one line per screen here.
void RegisterAll(platform::SceneLoader& loader) {
  RegisterSplashScene(loader);
  RegisterLobbyScene(loader);
  RegisterDiskShakeScene(loader);
  RegisterSourthCardScene(loader);
}

}  // namespace Scenes

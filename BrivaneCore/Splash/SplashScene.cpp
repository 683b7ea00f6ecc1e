#include "BrivaneCore/Splash/SplashScene.h"

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Profile/PlayerProfile.h"
#include "platform/Engine.h"
#include "platform/Node.h"

namespace Brivane::Core::Splash {

using Brivane::Config::GameConfig;

void SplashScene::Start() {
  CreatePlayerMe();
  LoadScene();
}

void SplashScene::CreatePlayerMe() { Brivane::Core::Profile::PlayerProfile::CreateIfMissing(); }

void SplashScene::LoadScene() {
  SceneBase::LoadScene();
  FillThenLoad(progress, [this] { StartRoutine(LoadGame()); });
}

platform::Routine SplashScene::LoadGame() {
  return LoadWithBar(progress ? progress->ref() : platform::NodeRef(), GameConfig::LobbyScene);
}

void SplashScene::ResizeCamera() {
  engine().cameraAspect = 1.6f;
  SceneBase::ResizeCamera();
}

}  // namespace Brivane::Core::Splash

#include "BrivaneCore/Splash/SplashScene.h"

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Profile/PlayerProfile.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"

namespace Brivane::Core::Splash {

using Brivane::Config::GameConfig;

void SplashScene::Start() {
  CreatePlayerMe();
  LoadScene();
}

void SplashScene::CreatePlayerMe() { Brivane::Core::Profile::PlayerProfile::CreateIfMissing(); }

void SplashScene::LoadScene() {
  SceneBase::LoadScene();
  StartRoutine(PrefetchLobby());
  FillThenLoad(progress, [this] { StartRoutine(LoadGame()); });
}

platform::Routine SplashScene::PrefetchLobby() {
  // The lobby's art is made while the bar fills, so that its load finds it ready; from the
  // frame after the first one shows, so as not to hold that one back.
  co_await platform::WaitForFrame();
  co_await platform::WaitForFrame();
  platform::SceneManager::Prefetch(GameConfig::LobbyScene);
}

platform::Routine SplashScene::LoadGame() {
  return LoadWithBar(progress ? progress->ref() : platform::NodeRef(), GameConfig::LobbyScene);
}

void SplashScene::ResizeCamera() {
  engine().cameraAspect = 1.6f;
  SceneBase::ResizeCamera();
}

}  // namespace Brivane::Core::Splash

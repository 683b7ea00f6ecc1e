#include "BrivaneCore/Splash/SplashScene.h"

#include "BrivaneCore/Config/GameConfig.h"
#include "Popups/PopupLoading.h"
#include "Protocol/PlayerProfile.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace Brivane::Core::Splash {

using Brivane::Config::GameConfig;
using Brivane::Popups::PopupLoading;

void SplashScene::Start() {
  CreatePlayerMe();
  LoadScene();
}

void SplashScene::CreatePlayerMe() { Protocol::PlayerProfile::CreateIfMissing(); }

void SplashScene::LoadScene() {
  SceneBase::LoadScene();
  if (!progress) {
    StartRoutine(LoadGame());
    return;
  }
  const platform::Vec3 full{1, progress->localScale.y, progress->localScale.z};
  platform::Tween::Scale(progress, full, PopupLoading::kFillSeconds).OnComplete([this] {
    progress->localScale = {0, 1, 1};
    StartRoutine(LoadGame());
  });
}

platform::Routine SplashScene::LoadGame() {
  return PopupLoading::LoadWithBar(progress ? progress->ref() : platform::NodeRef(),
                                   GameConfig::LobbyScene);
}

void SplashScene::ResizeCamera() {
  engine().cameraAspect = 1.6f;
  SceneBase::ResizeCamera();
}

}  // namespace Brivane::Core::Splash

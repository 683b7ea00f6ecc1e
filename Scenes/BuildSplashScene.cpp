#include "Scenes/BuildSplashScene.h"

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/FreeCoin/AdColonyManager.h"
#include "BrivaneCore/FreeCoin/AdmodRewardVideo.h"
#include "BrivaneCore/Splash/SplashScene.h"
#include "GameCore/Adapter/RevicePush.h"
#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/ApplicationManager.h"
#include "GameCore/Model/BackgroundMusic.h"
#include "GameCore/View/StorageNotice.h"
#include "Popups/HouseAdPresenter.h"
#include "Protocol/ProfileAutosave.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"

namespace Scenes {

using namespace Kit;
using platform::Node;
using platform::Vec2;

namespace {

constexpr Vec2 kLogo{0, 70};
constexpr Vec2 kLogoSize{570, 190};
constexpr float kBarY = -190;
constexpr Vec2 kBarSize{520, 30};
constexpr float kMusicVolume = 0.45f;
// The background is darkened by a third in its own colour: a shade laid over the whole screen
// would blend every pixel again in every frame.
constexpr platform::Color kShaded{0.65f, 0.65f, 0.65f, 1};

}  // namespace

Node* AddAppParts(Node* root) {
  Node* app = root->AddChild("App");
  app->AddChild("LoadSpriteManager")->AddComponent<Core::Manager::LoadSpriteManager>();
  Node* music = app->AddChild("BackgroundMusic");
  platform::AudioSource* source = AddSound(music, "music", kMusicVolume);
  source->loop = true;
  music->AddComponent<Core::Model::BackgroundMusic>()->audio = source;
  app->AddChild("StorageNotice")->AddComponent<Core::View::StorageNotice>();
  app->AddChild("RevicePush")->AddComponent<Core::Adapter::RevicePush>();
  app->AddChild("AdmodRewardVideo")->AddComponent<Brivane::Core::FreeCoin::AdmodRewardVideo>();
  app->AddChild("AdColonyManager")->AddComponent<Brivane::Core::FreeCoin::AdColonyManager>();
  Brivane::Popups::HouseAdPresenter::UseForThisRun();
  return app;
}

void BuildSplashScene(Node* root) {
  Node* screen = MakeNode(root, "Splash", {0, 0}, kDesignArea);
  MakeStage(screen, "Background", Gui("lobby_bg"), kShaded);

  Node* logo = MakeImage(screen, "Logo", Gui("logo"), kLogo, kLogoSize)->node();
  // The title breathes while the player waits.
  platform::Tween::Scale(logo, 1.04f, 1.2f).SetLoops(-1, platform::LoopType::Yoyo);
  Node* progress = MakeBar(screen, "Progress", {0, kBarY}, kBarSize, Palette::kGold);

  Node* controllerNode = root->AddChild("SplashScene");
  auto* splash = controllerNode->AddComponent<Brivane::Core::Splash::SplashScene>();
  splash->progress = progress;
  // Only the first screen logs the app's life: the log has no second copy to remove.
  Node* app = AddAppParts(root);
  Node* manager = app->AddChild("ApplicationManager");
  manager->AddComponent<Core::Model::ApplicationManager>();
  manager->AddComponent<Brivane::Protocol::ProfileAutosave>();
}

void RegisterSplashScene(platform::SceneLoader& loader) {
  // No sheet is decoded ahead: the first screen shows as soon as its few images are drawn.
  loader.Register(Brivane::Config::GameConfig::SplashScene,
                  {BuildSplashScene, {}, {"click", "music"}});
}

}  // namespace Scenes

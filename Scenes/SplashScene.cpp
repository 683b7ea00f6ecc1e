/*
 * Builds the opening screen and registers it with the scene loader. The registered entry names the
 * build function and the sheets and sounds that go with it. The build function stacks the art, the
 * title and the loading bar, then gives the bar's fill to the splash controller, which shares it
 * from then on. Parts such as the music and the storage notice are gathered under an App node,
 * which AddAppParts returns so that two more can be hung on it.
 */
#include "Scenes/SplashScene.h"

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Splash/SplashScene.h"
#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/ApplicationManager.h"
#include "GameCore/Model/BackgroundMusic.h"
#include "GameCore/View/StorageNotice.h"
#include "Protocol/ProfileAutosave.h"
#include "Scenes/Popups/PopupLayout.h"
#include "TaiXiu/Object/FitCanvas.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"

namespace Scenes {

using platform::Node;
using platform::Vec2;
namespace Layout = Popups::Layout;

namespace {

// Places are measured from the screen's centre. The logo reaches down to 70 - 95 = -25 and the
// bar's top is at -190 + 15 = -175, which leaves 150 units between them.
constexpr Vec2 kLogo{0, 70};
constexpr Vec2 kLogoSize{570, 190};
constexpr float kBarY = -190;
constexpr Vec2 kBarSize{520, 30};
constexpr float kMusicVolume = 0.45f;

}  // namespace

Node* AddAppParts(Node* root) {
  Node* app = root->AddChild("App");
  app->AddChild("LoadSpriteManager")->AddComponent<Core::Manager::LoadSpriteManager>();
  Node* music = app->AddChild("BackgroundMusic");
  auto* source = music->AddComponent<platform::AudioSource>();
  source->clip = platform::Resources::LoadAudio("music");
  source->loop = true;
  source->volume = kMusicVolume;
  music->AddComponent<Core::Model::BackgroundMusic>()->audio = source;
  app->AddChild("StorageNotice")->AddComponent<Core::View::StorageNotice>();
  return app;
}

void BuildSplashScene(Node* root) {
  Node* screen = root->AddChild("Splash");
  screen->size = {platform::Engine::kDesignWidth, platform::Engine::kDesignHeight};
  platform::Image* stage = Layout::MakeImage(screen, "Background", "lobby_bg", {0, 0}, {1280, 720});
  stage->node()->AddComponent<TaiXiu::Game::FitCanvas>();
  platform::Image* shade =
      Layout::MakeImage(screen, "Shade", "", {0, 0}, {1280, 720}, {0, 0, 0, 0.35f});
  shade->raycastTarget = false;
  shade->node()->AddComponent<TaiXiu::Game::FitCanvas>();

  Node* logo = Layout::MakeImage(screen, "Logo", "logo", kLogo, kLogoSize)->node();
  // The title breathes while the player waits.
  platform::Tween::Scale(logo, 1.04f, 1.2f).SetLoops(-1, platform::LoopType::Yoyo);

  Layout::MakeImage(screen, "BarBg", "bar_bg", {0, kBarY}, kBarSize);
  // The bar grows from its left end: its pivot is there.
  platform::Image* fill = Layout::MakeImage(screen, "Progress", "bar_fill",
                                            {-kBarSize.x / 2, kBarY}, kBarSize, Layout::kGold);
  // Placed at x = -260 with its pivot on the left edge, the fill covers -260 to 260 at full scale,
  // the same span as the centred track.
  fill->node()->pivot = {0, 0.5f};
  fill->node()->localScale = {0, 1, 1};

  Node* controllerNode = root->AddChild("SplashScene");
  auto* splash = controllerNode->AddComponent<Brivane::Core::Splash::SplashScene>();
  // The controller gets the node rather than the image, because the node's x scale, now 0, is what
  // sets the bar's length.
  splash->progress = fill->node();
  // Only the first screen logs the app's life: the log has no second copy to remove.
  Node* app = AddAppParts(root);
  Node* manager = app->AddChild("ApplicationManager");
  manager->AddComponent<Core::Model::ApplicationManager>();
  manager->AddComponent<Brivane::Protocol::ProfileAutosave>();
}

void RegisterSplashScene(platform::SceneLoader& loader) {
  platform::SceneInfo info;
  info.build = BuildSplashScene;
  info.sheets = {"GUI", "CHIP"};
  // The name "music" is also the clip AddAppParts asks for, so the two have to change together.
  info.sounds = {"click", "music"};
  loader.Register(Brivane::Config::GameConfig::SplashScene, std::move(info));
}

}  // namespace Scenes

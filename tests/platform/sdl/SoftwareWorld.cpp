#include "platform/sdl/SoftwareWorld.h"

#include <cmath>

#include "platform/MemoryPrefsStore.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullAudio.h"

using namespace platform;

SoftwareWorld::SoftwareWorld(int width, int height) : target_(width, height) {
  EngineConfig config;
  config.assetRoot = TAIXIU_ASSET_DIR;
  auto renderer = std::make_unique<sdl::SdlRenderer>(target_.renderer(), config.assetRoot);
  // The plain pointer is taken before the move, which empties `renderer`. From then on the
  // renderer is owned through the config handed to the engine.
  renderer_ = renderer.get();
  config.renderer = std::move(renderer);
  config.audio = std::make_unique<NullAudio>();
  config.prefs = std::make_unique<MemoryPrefsStore>();
  config.viewportPixels = {static_cast<float>(width), static_cast<float>(height)};
  engine_ = std::make_unique<Engine>(std::move(config));
}

SoftwareWorld::~SoftwareWorld() = default;

void SoftwareWorld::Build(const std::function<void(Node*)>& build) { engine_->ReplaceScene(build); }

void SoftwareWorld::Load(const std::string& scene) { engine_->scenes().SwitchNow(scene); }

void SoftwareWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine_->scenes().FinishDecoding();
    engine_->Tick(1.f / 60.f);
  }
  Draw();
}

void SoftwareWorld::Draw() { engine_->Draw(); }

void SoftwareWorld::Settle() {
  // Starting at -1 guarantees one round. Counts of 5, 7, 7 stop after the second round, and 200
  // rounds are the limit.
  int made = -1;
  for (int i = 0; i < 200 && made != renderer_->sprites().settledRasters(); ++i) {
    made = renderer_->sprites().settledRasters();
    Draw();
    Draw();
  }
}

Color SoftwareWorld::PixelAt(Vec2 canvasPoint) const {
  const Vec2 p = renderer_->CanvasToPixel(canvasPoint);
  // Flooring keeps -0.5 at pixel -1, where a plain cast would give 0.
  return target_.PixelAt(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

Color SoftwareWorld::PixelOf(const std::string& path, Vec2 local) const {
  Node* node = Find(path);
  if (!node) return {0, 0, 0, 0};
  return PixelAt(node->WorldMatrix().Apply(local));
}

Node* SoftwareWorld::Find(const std::string& path) const { return engine_->Find(path); }

std::filesystem::path SoftwareWorld::Save(const std::string& name) const {
  const std::filesystem::path file = std::filesystem::path(TAIXIU_TOOLS_DIR) / "render" / name;
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  sdl::SaveScreenshot(target_.renderer(), file);
  return file;
}

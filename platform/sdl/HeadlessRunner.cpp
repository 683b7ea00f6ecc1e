#include "platform/sdl/HeadlessRunner.h"

#include <cstdio>

#include "platform/Engine.h"
#include "platform/FilePrefsStore.h"
#include "platform/QuitSignal.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/ScreenshotSchedule.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

namespace platform::sdl {

int HeadlessRunner::Run(const GameStart& start) {
  // No video subsystem: the software renderer needs only memory.
  SdlLibraries libraries(0);
  if (!libraries.ok()) {
    std::fprintf(stderr, "Cannot start the drawing libraries: %s\n", libraries.error().c_str());
    return 1;
  }
  SoftwareTarget target(options_.width, options_.height);
  if (!target.ok()) return 1;

  EngineConfig config;
  config.assetRoot = options_.assetRoot;
  config.prefs = std::make_unique<FilePrefsStore>(options_.dataDir);
  auto renderer =
      std::make_unique<SdlRenderer>(target.renderer(), options_.assetRoot, options_.rasterFolder);
  // The picture stays in memory between frames: a frame that shows nothing new is not drawn.
  renderer->SetRedrawOnlyChanges(true);
  config.renderer = std::move(renderer);
  config.audio = std::make_unique<NullAudio>();
  config.seed = options_.seed;
  config.viewportPixels = {static_cast<float>(target.width()), static_cast<float>(target.height())};
  Engine engine(std::move(config));
  if (!start(engine)) return 2;

  ScreenshotSchedule shots(options_.screenshots);
  int exitCode = 0;
  for (long drawn = 0; !engine.quitRequested() && !QuitSignal::Received();) {
    // Frames are on virtual time: the pictures at a moment are the same on every run.
    engine.scenes().FinishDecoding();
    engine.Tick(kFrameSeconds);
    engine.Draw();
    ++drawn;
    for (const auto& file : shots.Due(engine.time()))
      if (!SaveScreenshot(target.renderer(), file)) exitCode = 1;
    if (options_.frames > 0 && drawn >= options_.frames) break;
    if (shots.any() && shots.finished()) break;
  }
  engine.NotifyQuit();
  return exitCode;
}

}  // namespace platform::sdl

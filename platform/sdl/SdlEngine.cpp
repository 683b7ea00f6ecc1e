#include "platform/sdl/SdlEngine.h"

#include <memory>
#include <utility>

#include "platform/FilePrefsStore.h"
#include "platform/sdl/SdlAudio.h"

namespace platform::sdl {

SdlEngine::SdlEngine(const HostOptions& options, const SdlWindow& window)
    : engine_(Config(options, window, canvas_)) {
  // On the real clock a screen's pictures may be made ahead of its load, while another shows.
  engine_.scenes().SetPrefetchAllowed(true);
}

EngineConfig SdlEngine::Config(const HostOptions& options, const SdlWindow& window,
                               SdlRenderer*& canvas) {
  EngineConfig config;
  config.assetRoot = options.assetRoot;
  config.prefs = std::make_unique<FilePrefsStore>(options.dataDir);
  auto drawing =
      std::make_unique<SdlRenderer>(window.renderer(), options.assetRoot, options.rasterFolder);
  canvas = drawing.get();
  // A frame that shows nothing new is neither drawn nor presented: a still screen costs nothing.
  canvas->SetRedrawOnlyChanges(true);
  // The window runs on the real clock: no frame waits for a picture that settling needs.
  canvas->sprites().SetRasteriseOnThread(true);
  // The software renderer draws into the window's own surface, which keeps the last picture: a
  // changed frame is drawn again only around what changed.
  if (window.software()) canvas->SetRedrawOnlyDamage(true);
  config.renderer = std::move(drawing);
  config.audio = SdlAudio::Open();
  config.seed = options.seed;
  config.viewportPixels = window.OutputSize();
  return config;
}

}  // namespace platform::sdl

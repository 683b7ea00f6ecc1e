#include "platform/sdl/SdlEngine.h"

#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/FilePrefsStore.h"
#include "platform/FlushedPrefsStore.h"
#include "platform/Threads.h"
#include "platform/sdl/SdlAudio.h"

namespace platform::sdl {

SdlEngine::SdlEngine(const HostOptions& options, const SdlWindow& window)
    : engine_(Config(options, window, canvas_)) {
  // On the real clock a screen's pictures may be made ahead of its load, while another shows.
  engine_.scenes().SetPrefetchAllowed(kThreadsAvailable);
}

EngineConfig SdlEngine::Config(const HostOptions& options, const SdlWindow& window,
                               SdlRenderer*& canvas) {
  EngineConfig config;
  config.assetRoot = options.assetRoot;
#ifdef __EMSCRIPTEN__
  // A page's folder lives in memory until it is flushed to the browser's IndexedDB.
  config.prefs =
      std::make_unique<FlushedPrefsStore>(std::make_unique<FilePrefsStore>(options.dataDir), [] {
        EM_ASM({
          if (Module.taixiuFlushSave) Module.taixiuFlushSave();
        });
      });
#else
  config.prefs = std::make_unique<FilePrefsStore>(options.dataDir);
#endif
  auto drawing =
      std::make_unique<SdlRenderer>(window.renderer(), options.assetRoot, options.rasterFolder);
  canvas = drawing.get();
  // A frame that shows nothing new is neither drawn nor presented: a still screen costs nothing.
  canvas->SetRedrawOnlyChanges(true);
  // The window runs on the real clock: no frame waits for a picture that settling needs. Without
  // threads the pictures are made in the frames that first draw them.
  canvas->sprites().SetRasteriseOnThread(kThreadsAvailable);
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

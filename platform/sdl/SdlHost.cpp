#include "platform/sdl/SdlHost.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>
#endif

#include "platform/sdl/SdlEngine.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

#ifdef __EMSCRIPTEN__
namespace {

// What a page's run keeps: the browser calls its frames after Run has handed control back.
struct PageRun {
  explicit PageRun(HostOptions given) : options(std::move(given)), window(options) {}
  HostOptions options;
  SdlWindow window;
  std::optional<SdlEngine> engine;
  std::optional<SdlFrameLoop> loop;
  std::string shownScene;
};

std::unique_ptr<PageRun>& CurrentPage() {
  static std::unique_ptr<PageRun> page;
  return page;
}

void PageFrame() {
  PageRun& page = *CurrentPage();
  if (!page.loop->Step()) {
    page.loop->End();
    emscripten_cancel_main_loop();
    return;
  }
  // The page tells when a screen has drawn its first frame, for its tests and the load-time
  // measurement: Module.taixiuScene and a "taixiu-scene" event on the window.
  const std::string& scene = page.engine->engine().scenes().activeScene();
  if (scene == page.shownScene) return;
  page.shownScene = scene;
  EM_ASM(
      {
        Module.taixiuScene = UTF8ToString($0);
        window.dispatchEvent(new CustomEvent('taixiu-scene', {detail : Module.taixiuScene}));
      },
      scene.c_str());
}

}  // namespace

int SdlHost::Run(const GameStart& start) {
  auto& page = CurrentPage();
  page = std::make_unique<PageRun>(options_);
  if (!page->window.ok()) return 1;
  page->engine.emplace(page->options, page->window);
  if (!start(page->engine->engine())) return 2;
  page->loop.emplace(page->options, page->window, page->engine->engine(), page->engine->canvas());
  page->loop->Begin();
  // The browser's frame callback runs the frames; this call does not come back.
  emscripten_set_main_loop(PageFrame, 0, 1);
  return 0;
}
#else
int SdlHost::Run(const GameStart& start) {
  SdlWindow window(options_);
  if (!window.ok()) return 1;
  SdlEngine engine(options_, window);
  if (!start(engine.engine())) return 2;
  return SdlFrameLoop(options_, window, engine.engine(), engine.canvas()).Run();
}
#endif

}  // namespace platform::sdl

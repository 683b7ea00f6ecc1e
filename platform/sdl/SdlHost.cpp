#include "platform/sdl/SdlHost.h"

#include "platform/sdl/SdlEngine.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

int SdlHost::Run(const GameStart& start) {
  SdlWindow window(options_);
  if (!window.ok()) return 1;
  SdlEngine engine(options_, window);
  if (!start(engine.engine())) return 2;
  return SdlFrameLoop(options_, window, engine.engine(), engine.canvas()).Run();
}

}  // namespace platform::sdl

#include "Scenes/SceneRegistry.h"

#include "platform/SceneManager.h"

namespace Scenes {

// Each screen file defines its Register function; add one line per screen here.
void RegisterAll(platform::SceneLoader& loader) { (void)loader; }

}  // namespace Scenes

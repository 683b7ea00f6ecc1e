#pragma once

namespace platform {
class SceneLoader;
}

namespace Scenes {

// Registers every screen of the game with the engine's loader.
void RegisterAll(platform::SceneLoader& loader);

}  // namespace Scenes

#pragma once

namespace platform {
class Node;
class SceneLoader;
}  // namespace platform

namespace Scenes {

// The lobby: the player panel, the help, settings and exit buttons, the five tier buttons
// across the screen and the four table tiles of the selected tier, with the lobby's popups and
// the loading overlay, wired to the lobby controller.
void BuildLobbyScene(platform::Node* root);
void RegisterLobbyScene(platform::SceneLoader& loader);

}  // namespace Scenes

#pragma once

namespace platform {
class Node;
class SceneLoader;
}  // namespace platform

namespace Scenes {

// The Southern card table: four seats round the felt, the human player's hand along the
// bottom with the sort, deselect, pass and play buttons over it, the ready button, the pause and
// settings buttons, and the table's popups, wired to the table and the screen's controller.
void BuildSourthCardScene(platform::Node* root);
void RegisterSourthCardScene(platform::SceneLoader& loader);

}  // namespace Scenes

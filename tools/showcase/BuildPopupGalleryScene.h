#pragma once

namespace platform {
class Node;
class SceneLoader;
}  // namespace platform

namespace Showcase {

// "PopupGallery": every popup of the game over a table background, for looking at them.
void BuildPopupGalleryScene(platform::Node* root);
void RegisterPopupGalleryScene(platform::SceneLoader& loader);

}  // namespace Showcase

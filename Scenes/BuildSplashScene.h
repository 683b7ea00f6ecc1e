#pragma once

namespace platform {
class Node;
class SceneLoader;
}  // namespace platform

namespace Scenes {

// The start-up screen: the title over the lobby's stage and the loading bar, wired to the
// start-up controller. It also carries the app-wide parts that live for the whole run: the
// sprite sheets, the music and the app's life log.
void BuildSplashScene(platform::Node* root);

// The sprite sheets, the music and the notice that progress is not being kept, under one node
// "App" that leaves the screen when they wake and lives for the rest of the run; the copies on
// later screens remove themselves. Add it last to a screen: a node that leaves the screen while
// the screen wakes must have no siblings after it, or they would not wake.
platform::Node* AddAppParts(platform::Node* root);
void RegisterSplashScene(platform::SceneLoader& loader);

}  // namespace Scenes

#pragma once

namespace platform {
class Node;
class SceneLoader;
}  // namespace platform

namespace Scenes {

// How long the dealer shakes the bowl before it rests, in seconds.
constexpr float kBowlShakeSeconds = 2.0f;

// The Tai Xiu table screen: the betting board, seven seats, the dealer with the bowl, the clock,
// the chip selector and the table's popups, wired to the table controller.
void BuildDiskShakeScene(platform::Node* root);
void RegisterDiskShakeScene(platform::SceneLoader& loader);

}  // namespace Scenes

#pragma once

namespace platform {
class SceneLoader;
}

// Developer screens, kept out of the game library: the demonstration of every screen part the
// engine draws ("DemoScene") and the popup gallery ("PopupGallery").
namespace Showcase {

// Registers the developer screens with the engine's loader, beside the game's own.
void RegisterAll(platform::SceneLoader& loader);

}  // namespace Showcase

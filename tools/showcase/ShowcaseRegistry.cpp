/*
 * Passes one loader to both screens' registration functions, DemoScene first, then the popup
 * gallery.
 */
#include "tools/showcase/ShowcaseRegistry.h"

#include "tools/showcase/BuildPopupGalleryScene.h"
#include "tools/showcase/DemoScene.h"

namespace Showcase {

void RegisterAll(platform::SceneLoader& loader) {
  DemoScene::Register(loader);
  RegisterPopupGalleryScene(loader);
}

}  // namespace Showcase

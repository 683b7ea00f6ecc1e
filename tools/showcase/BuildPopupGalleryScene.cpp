/*
 * Builds the gallery screen from one table of popup names and builders, and registers it with the
 * scene loader. Each row yields a popup under the root, an entry in the controller and a menu
 * button that opens that entry by its index. The order of the rows therefore sets the stacking,
 * the button order and which popups the controller takes as its messenger and its notice.
 */
#include "tools/showcase/BuildPopupGalleryScene.h"

#include <string>
#include <utility>

#include "Popups/HouseAdvert.h"
#include "Popups/HouseBanner.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tools/showcase/PopupGallery.h"

namespace Showcase {

using namespace Scenes::Kit;
using Scenes::Popups::Layout::MakeButton;

namespace {
// A popup's button says its name without the common prefix.
std::string Caption(const std::string& name) {
  // Searching back from position 0 can match only at the start: "PopupMenu" gives "Menu",
  // "HouseAdvert" stays whole.
  return name.rfind("Popup", 0) == 0 ? name.substr(5) : name;
}
}  // namespace

void BuildPopupGalleryScene(platform::Node* root) {
  MakeImage(root, "Felt", Gui("felt"), {0, 0}, kStageSize);
  MakeLabel(root, "Title", "Popups", {0, 320}, {800, 50}, Scenes::Popups::Layout::kTitleSize,
            Scenes::Palette::kTitle, true);

  auto* gallery = root->AddChild("Gallery")->AddComponent<PopupGallery>();
  platform::Node* menu = root->AddChild("Menu");
  // Under the popups, as on the game's screens.
  gallery->banner = Scenes::Popups::BuildHouseBanner(root);

  // Back to front: the popups that raise notices come before the notice.
  const std::pair<const char*, platform::Node* (*)(platform::Node*)> builders[] = {
      {"PopupMessanger", Scenes::Popups::BuildPopupMessanger},
      {"PopupThongKe", Scenes::Popups::BuildPopupThongKe},
      {"PopupNavigator", Scenes::Popups::BuildPopupNavigator},
      {"PopupSetting", Scenes::Popups::BuildPopupSetting},
      {"PopupHelp", Scenes::Popups::BuildPopupHelp},
      {"PopupPersional", Scenes::Popups::BuildPopupPersional},
      {"PopupMenu", Scenes::Popups::BuildPopupMenu},
      {"PopupLeaveGame", Scenes::Popups::BuildPopupLeaveGame},
      {"PopupExitGame", Scenes::Popups::BuildPopupExitGame},
      {"PopupMission", Scenes::Popups::BuildPopupMission},
      {"HouseAdvert",
       +[](platform::Node* parent) { return Scenes::Popups::BuildHouseAdvert(parent)->node(); }},
      {"PopupNotifi", Scenes::Popups::BuildPopupNotifi},
  };
  for (const auto& [name, build] : builders) {
    // Taken before the push, so it is the new entry's own position.
    const size_t index = gallery->entries.size();
    gallery->entries.push_back({name, build(root)});
    // Rows are 48 apart for buttons 44 high: the first sits at y 255, the twelfth at 255 - 528 =
    // -273.
    platform::Button* open =
        MakeButton(menu, std::string("Open") + name, "btn_blue",
                   {-470, 255 - 48 * static_cast<float>(index)}, {200, 44}, Caption(name));
    open->node()->GetChild(0)->GetComponent<platform::Label>()->fontSize = 20;
    // The index is captured by value because a pointer to the entry would dangle when the vector
    // grows.
    open->AddListener([gallery, index] { gallery->OnEntryClick(index); });
  }
  // These two rely on the table beginning with PopupMessanger and ending with PopupNotifi, so new
  // rows belong between them.
  gallery->messanger = gallery->entries.front().popup;
  gallery->notice = gallery->entries.back().popup;
}

void RegisterPopupGalleryScene(platform::SceneLoader& loader) {
  loader.Register("PopupGallery", {BuildPopupGalleryScene, {"GUI"}, {"click"}});
}

}  // namespace Showcase

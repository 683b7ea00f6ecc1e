/*
 * Builds the drop-down menu that hangs from the top left corner of the screen, with four equal
 * entries whose buttons and captions go to the component. An anchored holder keeps the position,
 * and the popup inside it does the folding. It is not parked off to one side like a framed popup:
 * it is returned inactive and folded to zero height.
 */
#include "Popups/PopupNavigator.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenAnchor.h"

namespace Scenes::Popups {

using namespace Layout;
using namespace Kit;
using platform::Vec2;

namespace {
constexpr Vec2 kPanelSize{300, 324};
constexpr Vec2 kEntrySize{264, 66};

// `caption` is an output: the label is written straight into the component field that the caller
// passes.
platform::Button* MakeEntry(platform::Node* panel, const std::string& name, const std::string& icon,
                            float y, platform::Label*& caption) {
  platform::Button* button = MakeButton(panel, name, "btn_gold", {0, y}, kEntrySize);
  platform::Node* node = button->node();
  // The caption is taken as the button's first child, then shifted and narrowed to span -68 to
  // 116, clear of the icon, which ends at -72.
  caption = node->GetChild(0)->GetComponent<platform::Label>();
  caption->node()->localPosition.x = 24;
  caption->node()->size.x = kEntrySize.x - 80;
  MakeImage(node, "Icon", Gui(icon), {-kEntrySize.x / 2 + 40, 2}, {40, 40}, Palette::kDarkText);
  return button;
}
}  // namespace

platform::Node* BuildPopupNavigator(platform::Node* parent) {
  platform::Node* holder = MakeHolder(parent, "PopupNavigatorHolder", false);
  auto* anchor = holder->AddComponent<platform::ScreenAnchor>();
  anchor->x = -1;
  anchor->y = 1;
  // Just below a round 62-unit button 44 units in from the top left corner.
  anchor->offsetX = 163;
  // The 300-wide panel then starts 13 from the left, level with the button's edge, and its top
  // lies 5 below the button's lower edge at 44 + 31 = 75.
  anchor->offsetY = -80;

  platform::Node* popup = holder->AddChild("PopupNavigator");
  // Pivoting on the top edge makes the panel unfold downwards and lets the entries use negative
  // heights measured from the top.
  popup->pivot = {0.5f, 1};
  popup->size = kPanelSize;
  // Solid, so that the table's messages under it do not show through the menu.
  popup->AddComponent<platform::Image>()->sprite = Gui("panel_solid");
  auto* navigator = popup->AddComponent<Brivane::Popups::PopupNavigator>();
  // Entry centres fall at -51, -129, -207 and -285. The last ends at -318, just inside the
  // 324-high panel, so a fifth needs a taller one.
  const float step = kEntrySize.y + 12;
  navigator->btnLogout =
      MakeEntry(popup, "BtnLogout", "icon_back", -18 - kEntrySize.y / 2, navigator->txtLogout);
  navigator->btnSetting = MakeEntry(popup, "BtnSetting", "icon_settings",
                                    -18 - kEntrySize.y / 2 - step, navigator->txtSetting);
  navigator->btnThongKe = MakeEntry(popup, "BtnThongKe", "icon_chart",
                                    -18 - kEntrySize.y / 2 - 2 * step, navigator->txtThongke);
  navigator->btnHelp = MakeEntry(popup, "BtnHelp", "icon_help", -18 - kEntrySize.y / 2 - 3 * step,
                                 navigator->txtHelp);

  popup->localScale = {1, 0, 1};
  popup->SetActive(false);
  return popup;
}

}  // namespace Scenes::Popups

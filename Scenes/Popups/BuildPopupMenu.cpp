/*
 * Builds the small menu popup: a title, a close button, two empty text lines at the top and a
 * log-out button in the middle of the content area. The component receives both the button and its
 * caption label, so it can change the text later.
 */
#include "GameCore/Model/Helper.h"
#include "Popups/PopupMenu.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using namespace Layout;

platform::Node* BuildPopupMenu(platform::Node* parent) {
  Helper::Init();
  platform::Node* popup = MakeFramedPopup(parent, "PopupMenu", 520);
  auto* menu = popup->AddComponent<Brivane::Core::Popups::PopupMenu>();
  menu->txtTitler = MakeTitle(popup);
  menu->btnQuit = MakeCloseButton(popup);
  const float top = ContentTop(popup), bottom = ContentBottom(popup);
  // The menu's sound and music lines are kept empty; the settings popup owns those switches.
  menu->txtSound = Kit::MakeLabel(popup, "TxtSound", "", {0, top - 40}, {400, 36}, kBodySize);
  menu->txtMusic = Kit::MakeLabel(popup, "TxtMusic", "", {0, top - 80}, {400, 36}, kBodySize);
  menu->btnLogOut = MakeButton(popup, "BtnLogOut", "btn_gold", {0, (top + bottom) / 2}, {240, 70},
                               Helper::GetText("exit_lobby"));
  // MakeButton returns only the button, so the caption is reached as its first child. Anything
  // that puts another child before it would break this lookup.
  menu->txtLogOut = menu->btnLogOut->node()->GetChild(0)->GetComponent<platform::Label>();
  return Park(popup, Brivane::Core::Popups::PopupMenu::kParkedY);
}

}  // namespace Scenes::Popups

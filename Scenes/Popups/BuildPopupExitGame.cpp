#include "Popups/PopupExitGame.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using namespace Layout;
using platform::Vec2;

platform::Node* BuildPopupExitGame(platform::Node* parent) {
  platform::Node* holder = MakeHolder(parent, "PopupExitGameHolder", true);
  platform::Node* popup = MakeFrame(holder, "PopupExitGame", 600);
  auto* exit = popup->AddComponent<SourthCard::Popups::PopupExitGame>();
  exit->txtTitler = MakeTitle(popup);
  const float top = ContentTop(popup), bottom = ContentBottom(popup);
  const float buttonY = bottom + 46;
  MakeImage(popup, "Icon", "icon_exit", {0, top - 46}, {64, 64}, kGold)->raycastTarget = false;
  platform::Label* content =
      MakeLabel(popup, "TxtContent", {0, (top - 84 + buttonY + 36) / 2},
                {ContentWidth(popup) - 60, top - 84 - buttonY - 40}, kBodySize);
  content->wrap = true;
  exit->txtContent = content;
  const Vec2 buttonSize{190, 64};
  exit->btnOk = MakeButton(popup, "BtnOk", "btn_gold", {-115, buttonY}, buttonSize);
  exit->btnCancel = MakeButton(popup, "BtnCancel", "btn_grey", {115, buttonY}, buttonSize);

  popup->localPosition = {0, SourthCard::Popups::PopupExitGame::kParkedY};
  popup->SetActive(false);
  holder->SetActive(false);
  return popup;
}

}  // namespace Scenes::Popups

#include "GameCore/Model/Helper.h"
#include "Popups/PopupLeaveGame.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using namespace Layout;
using platform::Vec2;

platform::Node* BuildPopupLeaveGame(platform::Node* parent) {
  Helper::Init();
  platform::Node* holder = MakeHolder(parent, "PopupLeaveGameHolder", true);
  platform::Node* popup = MakeFrame(holder, "PopupLeaveGame", 600);
  auto* leave = popup->AddComponent<Brivane::Popups::PopupLeaveGame>();
  leave->txtTitler = MakeTitle(popup);
  leave->txtTitler->text = Helper::GetText("leave_game_titler");
  const float top = ContentTop(popup), bottom = ContentBottom(popup);
  const float buttonY = bottom + 46;
  MakeImage(popup, "Icon", "icon_back", {0, top - 46}, {64, 64}, kGold)->raycastTarget = false;
  platform::Label* content =
      MakeLabel(popup, "TxtContent", {0, (top - 84 + buttonY + 36) / 2},
                {ContentWidth(popup) - 60, top - 84 - buttonY - 40}, kBodySize);
  content->wrap = true;
  content->text = Helper::GetText("leave_game_content");
  leave->txtContent = content;
  const Vec2 buttonSize{190, 64};
  leave->btnYes =
      MakeButton(popup, "BtnYes", "btn_gold", {-115, buttonY}, buttonSize, Helper::GetText("yes"));
  leave->btnNo =
      MakeButton(popup, "BtnNo", "btn_grey", {115, buttonY}, buttonSize, Helper::GetText("no"));

  popup->localPosition = {0, Brivane::Popups::PopupLeaveGame::kParkedY};
  popup->SetActive(false);
  holder->SetActive(false);
  return popup;
}

}  // namespace Scenes::Popups

/*
 * Builds the yes or no question shown before leaving a game. Title, question and answer captions
 * are looked up through Helper during the build, after its Init call, and the buttons go to the
 * component.
 */
#include "GameCore/Model/Helper.h"
#include "Popups/PopupLeaveGame.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using namespace Layout;

platform::Node* BuildPopupLeaveGame(platform::Node* parent) {
  Helper::Init();
  platform::Node* popup = MakeFramedPopup(parent, "PopupLeaveGame", 600);
  auto* leave = popup->AddComponent<Brivane::Popups::PopupLeaveGame>();
  leave->txtTitler = MakeTitle(popup);
  leave->txtTitler->text = Helper::GetText("leave_game_titler");
  leave->txtContent = MakeQuestion(popup, "icon_back");
  leave->txtContent->text = Helper::GetText("leave_game_content");
  // The texts are looked up once, so nothing here would follow a later change of language.
  const Answers answers =
      MakeAnswers(popup, "BtnYes", "BtnNo", Helper::GetText("yes"), Helper::GetText("no"));
  leave->btnYes = answers.yes;
  leave->btnNo = answers.no;
  return Park(popup, Brivane::Popups::PopupLeaveGame::kParkedY);
}

}  // namespace Scenes::Popups

/*
 * Builds the exit confirmation: a framed popup with a title, a question beside an exit icon and
 * two answer buttons, wired into its component and returned parked at the height that component
 * names.
 */
#include "Popups/PopupExitGame.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "platform/Node.h"

namespace Scenes::Popups {

using namespace Layout;

platform::Node* BuildPopupExitGame(platform::Node* parent) {
  platform::Node* popup = MakeFramedPopup(parent, "PopupExitGame", 600);
  auto* exit = popup->AddComponent<SourthCard::Popups::PopupExitGame>();
  exit->txtTitler = MakeTitle(popup);
  exit->txtContent = MakeQuestion(popup, "icon_exit");
  const Answers answers = MakeAnswers(popup, "BtnOk", "BtnCancel");
  exit->btnOk = answers.yes;
  exit->btnCancel = answers.no;
  return Park(popup, SourthCard::Popups::PopupExitGame::kParkedY);
}

}  // namespace Scenes::Popups

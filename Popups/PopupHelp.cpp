/*
 * Sets up a help dialog once, in Awake(): the labels of one language are switched on and those of
 * the other off. Closing slides it out and ends in Finish(), whichever button asked for it.
 */
#include "Popups/PopupHelp.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;

void PopupHelp::Awake() {
  DialogHandler::Awake();
  if (btnQuit) EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
  if (btnGuide) {
    // Read once, here: replayGuide has to be set before Awake() runs for the button to show.
    btnGuide->node()->SetActive(static_cast<bool>(replayGuide));
    EventListener::AddEvent(btnGuide, [this] { OnGuideClick(); });
  }
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("help_titler");
  // Every language other than "vi" gets the English texts.
  const bool vietnamese = Helper::lang() == "vi";
  if (txtContentVN) txtContentVN->node()->SetActive(vietnamese);
  if (txtContentEn) txtContentEn->node()->SetActive(!vietnamese);
  if (txtTableVN) txtTableVN->node()->SetActive(vietnamese);
  if (txtTableEn) txtTableEn->node()->SetActive(!vietnamese);
  if (txtReturnsVN) txtReturnsVN->node()->SetActive(vietnamese);
  if (txtReturnsEn) txtReturnsEn->node()->SetActive(!vietnamese);
}

void PopupHelp::Open() { SlideIn(); }

void PopupHelp::Close() {
  SlideOut([this] { Finish(); });
}

void PopupHelp::OnQuitClick() {
  SoundManager::PlaySound(btnQuit ? btnQuit->audio : nullptr);
  Close();
}

void PopupHelp::OnGuideClick() {
  SoundManager::PlaySound(btnGuide ? btnGuide->audio : nullptr);
  Close();
  // Called as soon as the slide out has been asked for, without waiting for Finish().
  if (replayGuide) replayGuide();
}

void PopupHelp::Finish() { FinishDialog(); }

}  // namespace Brivane::Popups

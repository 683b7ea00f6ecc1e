/*
 * Routes the back key and the screen's buttons to its popups and carries out the exit once the
 * player agrees to it. The exit passes through two steps: ExitEvent shows the leave popup and
 * gives it a callback, and that callback runs LoadScene. The flag leaving_ is set there and not
 * cleared again, so later exit requests do nothing while the lobby loads. Popups and their
 * components are looked up at each use, and a missing one is passed over.
 */
#include "SourthCard/Game/GameManager.h"

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/DataManager.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "Popups/PopupLeaveGame.h"
#include "Popups/PopupLoading.h"
#include "Protocol/LoginResult.h"
#include "SourthCard/Game/TableManager.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace SourthCard::Game {

using Core::Model::Helper;

void GameManager::Awake() {
  // The first manager to wake keeps the slot; a second one does not replace it.
  if (!Instance()) Instance() = this;
  Core::Model::SoundManager::isSound() = Core::Model::DataManager::IsSound();
}

void GameManager::OnDestroy() {
  SceneBase::OnDestroy();
  // Clears the slot only if it is this manager's, so destroying another one leaves the registered
  // one in place.
  if (Instance() == this) Instance() = nullptr;
}

void GameManager::Start() { Init(); }

void GameManager::Init() {
  Helper::Init();
  Core::Model::EventListener::AddEvent(btnPause, [this] { OnPauseClick(); });
  Core::Model::EventListener::AddEvent(btnSetting, [this] { OnSettingClick(); });
  Core::Model::EventListener::AddEvent(btnHelp, [this] { OnHelpClick(); });
}

// The pause is set afresh each frame from the popup's visibility, so it ends however the popup was
// closed.
void GameManager::Update(float) {
  // The table waits while the player is asked whether to leave.
  if (TableManager* table = TableManager::Instance())
    table->SetPaused(popupLeaveGame && popupLeaveGame->activeInHierarchy());
  if (platform::Input::BackPressed()) ExitEvent();
}

void GameManager::OnPauseClick() { ExitEvent(); }

// One press does one thing: it closes the leave popup, or else the first open one of settings and
// help, or else asks whether to leave.
void GameManager::ExitEvent() {
  if (leaving_) return;
  auto* leave =
      popupLeaveGame ? popupLeaveGame->GetComponent<Brivane::Popups::PopupLeaveGame>() : nullptr;
  if (leave && popupLeaveGame->activeInHierarchy()) {
    // Closed by the back key, the popup answers no: its exit must not run when it has gone.
    leave->_callbackExit = nullptr;
    leave->Close();
    return;
  }
  for (platform::Node* open : {popupSetting, popupHelp})
    if (open && open->activeInHierarchy()) {
      if (auto* popup = open->GetComponent<Core::Dialog::DialogHandler>()) popup->Close();
      return;
    }
  if (!leave) return;
  leave->Show([this, leave] {
    leave->_callbackExit = [this] { LoadScene(); };
    // Leaving in the middle of a game loses it; the player is told what it costs.
    TableManager* table = TableManager::Instance();
    // Dealing counts as playing too, so leaving between the deal and the first turn shows the cost
    // as well.
    const bool playing = table && (table->StartGame || table->isChiaBai);
    if (!leave->txtContent) return;
    const std::string key = playing ? "card_leave_content" : "leave_game_content";
    std::string text = Helper::GetText(key);
    if (const size_t at = text.find("{0}"); playing && at != std::string::npos)
      text.replace(at, 3, Brivane::Utility::BrivaneUtility::ConvertMoney(table->GoldToPlay()));
    leave->txtContent->text = text;
  });
}

void GameManager::OnSettingClick() {
  if (!popupSetting) return;
  if (auto* setting = popupSetting->GetComponent<Core::Dialog::DialogHandler>()) setting->Show();
}

void GameManager::OnHelpClick() {
  if (!popupHelp) return;
  if (auto* help = popupHelp->GetComponent<Core::Dialog::DialogHandler>()) help->Show();
}

// The flag goes up before anything else, so a second call cannot forfeit twice. Forfeit comes
// before the save, so that the save follows whatever it changes.
void GameManager::LoadScene() {
  if (leaving_) return;
  leaving_ = true;
  if (TableManager* table = TableManager::Instance()) table->Forfeit();
  Protocol::LoginResult::SaveIfLoaded(0);
  if (!popupLoading) return;
  // The popup is made active before its component is asked to start the load.
  if (!popupLoading->activeSelf()) popupLoading->SetActive(true);
  if (auto* loading = popupLoading->GetComponent<Brivane::Popups::PopupLoading>())
    loading->LoadScene(Brivane::Config::GameConfig::LobbyScene);
}

}  // namespace SourthCard::Game

/*
 * Shows a player's profile and, where SetEditName allows it, lets the name and avatar be changed.
 * SetInfo fills the labels and picture. OnEditName shows the name field, and OnEndEditName either
 * keeps it open with a notice or accepts the name, after which StopEditing puts the field, hint
 * and count away. An accepted name or avatar goes the same way: into LoginResult, then to the
 * store under index 0, then to the scene through PlayerInfoUpdate.
 */
#include "Popups/PopupPersional.h"

#include <algorithm>

#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "GameCore/Util/Utils.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using Brivane::Protocol::PlayerName;
using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;

void PopupPersional::Awake() {
  DialogHandler::Awake();
  if (btnQuit) EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
  if (btnEditName) EventListener::AddEvent(btnEditName, [this] { OnEditName(); });
  if (inputFileName) {
    EventListener::AddEditEvent(inputFileName,
                                [this](const std::string& name) { OnEndEditName(name); });
    // Judges each typed character against the text before it; OnEndEditName still checks the
    // finished name as a whole.
    inputFileName->validateInput = [](const std::string& before, char32_t typed) {
      return PlayerName::MayFollow(before, typed);
    };
    // Once shown, the hint stays through later accepted characters, until editing stops or starts
    // anew.
    inputFileName->onInputRefused.push_back([this](const std::string&) { ShowNameHint(true); });
    // Escape gives the new name up: the name shown and stored stays as it was.
    inputFileName->onCancel.push_back([this](const std::string&) { StopEditing(); });
  }
  // Taken before the first fit, so FitName can start from the full size each time and a short name
  // after a long one is not held to the smaller size. SetInfo relies on this, as nameSize_ is 0
  // until Awake has run.
  if (txtUserName) nameSize_ = txtUserName->fontSize;
  if (inputFileName && inputFileName->textComponent) {
    fieldSize_ = inputFileName->textComponent->fontSize;
    // A long name stays inside the field while it is typed.
    EventListener::AddInputChangeEvent(inputFileName, [this](const std::string&) {
      FitName();
      ShowNameCount();
    });
  }
  for (platform::Button* choice : listAvatarChoice)
    if (choice) {
      // The node's name doubles as the avatar's sprite name, and each handler keeps its own copy
      // of it.
      const std::string name = choice->node()->name();
      EventListener::AddEvent(choice, [this, name] { OnAvatarChoose(name); });
    }
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("profile_titler");
  if (txtNameHint) txtNameHint->text = Helper::GetText("name_char_refused");
  ShowNameHint(false);
  // Applies the flag as it stands to the nodes, so a SetEditName made before Awake is kept and the
  // default hides the edit button and avatar row.
  SetEditName(isEditName);
  if (inputFileName) {
    if (inputFileName->placeholder)
      inputFileName->placeholder->text = Helper::GetText("input_name_hint");
    inputFileName->node()->SetActive(false);
  }
}

void PopupPersional::SetInfo(const std::string& userName, const std::string& pathAvatar,
                             int64_t gold, int level) {
  if (txtUserName) txtUserName->text = userName;
  FitName();
  if (txtGold)
    txtGold->text =
        Helper::GetText("gold") + " : " + Brivane::Utility::BrivaneUtility::ConvertMoney(gold);
  if (txtLevel) txtLevel->text = Helper::GetText("level") + " : " + std::to_string(level);
  ShowAvatar(pathAvatar);
}

void PopupPersional::ShowAvatar(const std::string& pathAvatar) {
  using ::Core::Manager::LoadSpriteManager;
  if (auto* image = avatar ? avatar->GetComponent<platform::Image>() : nullptr)
    image->sprite = LoadSpriteManager::getSpriteLoaded(pathAvatar, LoadSpriteManager::GUI_SHEET);
  // Sets every ring, not just the new one, so the previous choice loses its mark; an avatar that
  // is not in the row leaves all rings off.
  for (platform::Button* choice : listAvatarChoice)
    if (platform::Node* ring = choice ? choice->node()->Find("Ring") : nullptr)
      ring->SetActive(choice->node()->name() == pathAvatar);
}

void PopupPersional::OnAvatarChoose(const std::string& pathAvatar) {
  if (!isEditName) return;
  const auto& offered = Brivane::Core::Profile::PlayerInfoConfig::PlayerListAvatar;
  if (std::find(offered.begin(), offered.end(), pathAvatar) == offered.end()) return;
  for (platform::Button* choice : listAvatarChoice)
    if (choice && choice->node()->name() == pathAvatar) SoundManager::PlaySound(choice->audio);
  // Save writes what LoginResult holds, so the new avatar has to be there first. If the store
  // fails, the avatar still counts for the rest of this run.
  Brivane::Protocol::LoginResult::pathAvatar() = pathAvatar;
  ShowAvatar(pathAvatar);
  Brivane::Protocol::LoginResult::Save(0);
  if (auto* scene = ::Core::View::SceneBase::Instance()) scene->PlayerInfoUpdate();
}

// Fits both the shown name and the one being typed. The label takes the text FitText returns,
// while the result for the field is dropped, so what the player typed is not rewritten here.
void PopupPersional::FitName() {
  using ::Core::UI::ShrinkToFit;
  if (txtUserName)
    txtUserName->text = ShrinkToFit::FitText(txtUserName, txtUserName->text, nameSize_, 0,
                                             ShrinkToFit::ReadableNameSize(nameSize_));
  // Room for the caret, which comes and goes while the player types.
  if (inputFileName)
    ShrinkToFit::FitText(inputFileName->textComponent, inputFileName->text() + "|", fieldSize_);
}

void PopupPersional::SetEditName(bool isEditName_) {
  isEditName = isEditName_;
  // Another player's name is only shown: no button offers to change it.
  if (btnEditName) btnEditName->node()->SetActive(isEditName);
  if (avatarChoices) avatarChoices->SetActive(isEditName);
}

void PopupPersional::ShowNameHint(bool shown) {
  if (txtNameHint) txtNameHint->node()->SetActive(shown);
}

void PopupPersional::ShowNameCount() {
  if (!txtNameCount) return;
  // The count follows the field's own active flag, so callers show or hide the field before they
  // call this.
  const bool editing = inputFileName && inputFileName->node()->activeSelf();
  txtNameCount->node()->SetActive(editing);
  if (!editing) return;
  const std::string& text = inputFileName->text();
  // Characters as the field limits them: code points, not bytes.
  const auto count = std::count_if(text.begin(), text.end(), [](char c) {
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, which the mask turns
    // into 0x80. Skipping those counts characters: "Đạt" takes 2 + 3 + 1 = 6 bytes and counts as
    // 3.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  txtNameCount->text = ::Core::Util::Utils::ReplaceAll(
      ::Core::Util::Utils::ReplaceAll(Helper::GetText("name_count"), "{count}",
                                      std::to_string(count)),
      "{max}", std::to_string(kMaxNameLength));
}

void PopupPersional::StopEditing() {
  ShowNameHint(false);
  if (inputFileName) inputFileName->node()->SetActive(false);
  ShowNameCount();
}

void PopupPersional::Open() { SlideIn(); }

void PopupPersional::Close() {
  SlideOut([this] { Finish(); });
}

void PopupPersional::OnQuitClick() {
  SoundManager::PlaySound(btnQuit ? btnQuit->audio : nullptr);
  Close();
}

void PopupPersional::OnEditName() {
  if (!isEditName || !inputFileName) return;
  SoundManager::PlaySound(btnEditName ? btnEditName->audio : nullptr);
  ShowNameHint(false);
  inputFileName->node()->SetActive(true);
  // Starts from the stored name rather than the label's text, which FitName may have replaced.
  inputFileName->SetText(Brivane::Protocol::LoginResult::userName());
  inputFileName->Focus();
  ShowNameCount();
}

void PopupPersional::OnEndEditName(const std::string& name) {
  // Spaces around the name do not count towards the minimum: five letters with two spaces on each
  // side make nine units but trim to five, one short of the six needed. The trimmed copy serves
  // this test alone; IsValid and the store get the name as typed. A name that is both too short
  // and invalid gets the length message.
  const bool longEnough = PlayerName::Utf16Length(PlayerName::Trim(name)) >= kMinNameLength;
  if (!longEnough || !PlayerName::IsValid(name)) {
    if (auto* scene = ::Core::View::SceneBase::Instance())
      scene->ShowNotifiPopup(
          Helper::GetText("notifi"),
          longEnough ? Helper::GetText("name_char_refused")
                     : ::Core::Util::Utils::ReplaceAll(Helper::GetText("user_lenght"), "{min}",
                                                       std::to_string(kMinNameLength)),
          true, false);
    // The field stays open with what was typed and keeps the keyboard, for the player to correct.
    if (inputFileName) {
      inputFileName->SetText(inputFileName->text());
      StartRoutine(RefocusField());
    }
    return;
  }
  Brivane::Protocol::LoginResult::userName() = name;
  // The label must hold the new name before FitName, which measures whatever the label shows.
  if (txtUserName) txtUserName->text = name;
  FitName();
  StopEditing();
  Brivane::Protocol::LoginResult::Save(0);
  if (auto* scene = ::Core::View::SceneBase::Instance()) scene->PlayerInfoUpdate();
}

platform::Routine PopupPersional::RefocusField() {
  // The field's own end of editing is over by the next frame.
  co_await platform::WaitForFrame();
  // The popup may have closed during the frame waited, and a hidden field must not take the
  // keyboard.
  if (inputFileName && inputFileName->node()->activeInHierarchy()) inputFileName->Focus();
}

void PopupPersional::Finish() {
  // Closing in the middle of an edit drops it, so the next opening does not begin with the field
  // showing.
  StopEditing();
  FinishDialog(Holder::OffFirst);
}

}  // namespace Brivane::Popups

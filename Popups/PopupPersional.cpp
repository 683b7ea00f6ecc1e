#include "Popups/PopupPersional.h"

#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;

namespace {
// Decodes the code point at s[i] and the length of its UTF-8 sequence (1 for a stray byte).
char32_t Decode(std::string_view s, size_t i, size_t& length) {
  const auto c = static_cast<unsigned char>(s[i]);
  length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
  if (i + length > s.size()) length = 1;
  if (length == 1) return c;
  char32_t cp = c & (0x7f >> length);
  for (size_t k = 1; k < length; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
  return cp;
}

bool IsWhiteSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f ||
         c == 0x3000;
}
}  // namespace

std::string_view PopupPersional::Trim(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t n = 0;
    if (!IsWhiteSpace(Decode(text, begin, n))) break;
    begin += n;
  }
  size_t end = begin;
  for (size_t i = begin; i < text.size();) {
    size_t n = 0;
    if (!IsWhiteSpace(Decode(text, i, n))) end = i + n;
    i += n;
  }
  return text.substr(begin, end - begin);
}

int PopupPersional::Utf16Length(std::string_view utf8) {
  int units = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = 0;
    units += Decode(utf8, i, n) >= 0x10000 ? 2 : 1;
    i += n;
  }
  return units;
}

void PopupPersional::Awake() {
  DialogHandler::Awake();
  if (btnQuit) EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
  if (btnEditName) EventListener::AddEvent(btnEditName, [this] { OnEditName(); });
  if (inputFileName)
    EventListener::AddEditEvent(inputFileName,
                                [this](const std::string& name) { OnEndEditName(name); });
  if (txtUserName) nameSize_ = txtUserName->fontSize;
  if (inputFileName && inputFileName->textComponent) {
    fieldSize_ = inputFileName->textComponent->fontSize;
    // A long name stays inside the field while it is typed.
    EventListener::AddInputChangeEvent(inputFileName, [this](const std::string&) { FitName(); });
  }
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("profile_titler");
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
  using ::Core::Manager::LoadSpriteManager;
  if (auto* image = avatar ? avatar->GetComponent<platform::Image>() : nullptr)
    image->sprite = LoadSpriteManager::getSpriteLoaded(pathAvatar, LoadSpriteManager::GUI_SHEET);
}

void PopupPersional::FitName() {
  if (txtUserName) ::Core::UI::ShrinkToFit::FitText(txtUserName, txtUserName->text, nameSize_);
  // Room for the caret, which comes and goes while the player types.
  if (inputFileName)
    ::Core::UI::ShrinkToFit::FitText(inputFileName->textComponent, inputFileName->text() + "|",
                                     fieldSize_);
}

void PopupPersional::SetEditName(bool isEditName_) { isEditName = isEditName_; }

void PopupPersional::Open() {
  RunAnimationY(0, kMoveSeconds);
  DialogHandler::Open();
}

void PopupPersional::Close() {
  RunAnimationY(kParkedY, kMoveSeconds, [this] { Finish(); });
  DialogHandler::Close();
}

void PopupPersional::OnQuitClick() {
  SoundManager::PlaySound(btnQuit ? btnQuit->audio : nullptr);
  Close();
}

void PopupPersional::OnEditName() {
  SoundManager::PlaySound(btnEditName ? btnEditName->audio : nullptr);
  if (!isEditName || !inputFileName) return;
  inputFileName->node()->SetActive(true);
  inputFileName->SetText(Brivane::Protocol::LoginResult::userName());
  inputFileName->Focus();
}

void PopupPersional::OnEndEditName(const std::string& name) {
  if (Utf16Length(Trim(name)) < kMinNameLength) {
    if (auto* scene = ::Core::View::SceneBase::Instance())
      scene->ShowNotifiPopup(Helper::GetText("notifi"), Helper::GetText("user_lenght"), true,
                             false);
    // The field stays open with what was typed, for the player to correct.
    if (inputFileName) inputFileName->SetText(inputFileName->text());
    return;
  }
  Brivane::Protocol::LoginResult::userName() = name;
  if (txtUserName) txtUserName->text = name;
  FitName();
  if (inputFileName) inputFileName->node()->SetActive(false);
  Brivane::Protocol::LoginResult::Save(0);
  if (auto* scene = ::Core::View::SceneBase::Instance()) scene->PlayerInfoUpdate();
}

void PopupPersional::Finish() {
  if (inputFileName) inputFileName->node()->SetActive(false);
  if (platform::Node* holder = node()->parent()) holder->SetActive(false);
  node()->SetActive(false);
}

}  // namespace Brivane::Popups

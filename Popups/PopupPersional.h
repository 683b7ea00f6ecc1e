#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameCore/Dialog/DialogHandler.h"
#include "Protocol/PlayerName.h"
#include "platform/Routine.h"

namespace platform {
class Button;
class InputField;
class Label;
class Node;
}  // namespace platform

namespace Brivane::Popups {

// A player's profile: name, avatar, gold and level. The player may rename themself where the
// opener allows it; a new name keeps the rule of Protocol::PlayerName, needs six characters
// once the spaces around it are ignored, and is stored exactly as typed. The name field refuses
// the characters the rule does not take, with a hint; Escape gives up the new name. On the
// player's own profile a tap on one of the six avatars under the picture makes it theirs.
class PopupPersional : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;
  static constexpr int kMinNameLength = Brivane::Protocol::PlayerName::kMinLength;
  static constexpr int kMaxNameLength = Brivane::Protocol::PlayerName::kMaxLength;

  platform::Label* txtTitler = nullptr;
  platform::Label* txtUserName = nullptr;
  platform::Label* txtGold = nullptr;
  platform::Label* txtLevel = nullptr;
  platform::Button* btnQuit = nullptr;
  platform::Button* btnEditName = nullptr;
  platform::InputField* inputFileName = nullptr;
  platform::Node* avatar = nullptr;  // carries the avatar image
  // Shown while editing once the field has refused a character.
  platform::Label* txtNameHint = nullptr;
  // While editing: how many characters the name has of the most it may have, "12/20".
  platform::Label* txtNameCount = nullptr;
  // The avatars the player may choose from, each node named after its sprite, and the row that
  // holds them, shown on the player's own profile only. Each carries a "Ring" child, shown on the
  // chosen one.
  platform::Node* avatarChoices = nullptr;
  std::vector<platform::Button*> listAvatarChoice;

  PopupPersional() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;

  void SetInfo(const std::string& userName, const std::string& pathAvatar, int64_t gold, int level);
  void SetEditName(bool isEditName);
  bool editName() const { return isEditName; }
  void Open() override;
  void Close() override;
  void OnQuitClick();
  void OnEditName();
  void OnEndEditName(const std::string& name);
  // Makes `pathAvatar`, one of the avatars offered, the player's, saved at once; any other name
  // changes nothing.
  void OnAvatarChoose(const std::string& pathAvatar);
  void Finish();

 private:
  void FitName();
  void ShowNameHint(bool shown);
  void ShowNameCount();
  platform::Routine RefocusField();
  void StopEditing();
  void ShowAvatar(const std::string& pathAvatar);

  bool isEditName = false;
  float nameSize_ = 0;   // the name's font size when it fits
  float fieldSize_ = 0;  // the same for the name being typed
};

}  // namespace Brivane::Popups

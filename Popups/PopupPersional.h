#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class InputField;
class Label;
class Node;
}  // namespace platform

namespace Brivane::Popups {

// A player's profile: name, avatar, gold and level. From the lobby the player may rename
// themself; a new name needs six characters once the spaces around it are ignored, and is
// stored exactly as typed.
class PopupPersional : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;
  static constexpr int kMinNameLength = 6;   // in UTF-16 units, after trimming
  static constexpr int kMaxNameLength = 20;  // in characters, kept by the name field

  platform::Label* txtTitler = nullptr;
  platform::Label* txtUserName = nullptr;
  platform::Label* txtGold = nullptr;
  platform::Label* txtLevel = nullptr;
  platform::Button* btnQuit = nullptr;
  platform::Button* btnEditName = nullptr;
  platform::InputField* inputFileName = nullptr;
  platform::Node* avatar = nullptr;  // carries the avatar image

  void Awake() override;

  void SetInfo(const std::string& userName, const std::string& pathAvatar, int64_t gold, int level);
  void SetEditName(bool isEditName);
  bool editName() const { return isEditName; }
  void Open() override;
  void Close() override;
  void OnQuitClick();
  void OnEditName();
  void OnEndEditName(const std::string& name);
  void Finish();

  // White space at both ends removed, as a name is judged.
  static std::string_view Trim(std::string_view text);
  // Length in UTF-16 units, as the minimum name length counts.
  static int Utf16Length(std::string_view utf8);

 private:
  void FitName();

  bool isEditName = false;
  float nameSize_ = 0;   // the name's font size when it fits
  float fieldSize_ = 0;  // the same for the name being typed
};

}  // namespace Brivane::Popups

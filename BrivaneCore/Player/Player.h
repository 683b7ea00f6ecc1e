#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "BrivaneCore/InterFace/IPlayer.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

namespace Core::View {
class SceneBase;
}

namespace Brivane::Core::Player {

// A seat at a table: shows who sits there, their gold and a floating notice of wins and losses.
// Seat 0 mirrors the stored profile; the others are computer players who leave when broke.
class Player : public platform::Component, public IPlayer {
 public:
  using ShowPersionalInfo =
      std::function<void(const std::string& userName, const std::string& pathAvatar, int64_t gold,
                         int level, bool isEditName)>;

  // The off-table position of a seat whose player has left.
  static constexpr float kAwayPosition = 2000;
  static constexpr float kNotifyRise = 50;
  static constexpr float kNotifySeconds = 2;

  platform::Label* txtUserName = nullptr;
  platform::Label* txtGold = nullptr;
  platform::Node* objAvatar = nullptr;
  platform::Button* btnShowNotional = nullptr;
  platform::Label* txtNotify = nullptr;
  ShowPersionalInfo _callbackViewNational;
  int id = 0;
  int roomId = 0;
  std::string name;
  std::string pathAvatar;
  int level = 0;
  std::string KEY = "Player";
  platform::Vec2 oldPos;
  platform::Vec2 startPos;
  ::Core::View::SceneBase* _scene = nullptr;

  int Id() const { return id; }
  void SetId(int value) { id = value; }
  int RoomId() const { return roomId; }
  void SetRoomId(int value) { roomId = value; }
  const std::string& UserName() const { return name; }
  void SetUserName(std::string value) { name = std::move(value); }
  const std::string& PathAvatar() const { return pathAvatar; }
  void SetPathAvatar(std::string value) { pathAvatar = std::move(value); }
  // The seat's gold; the human player's seat plays with the profile's gold itself.
  int64_t Gold() const;
  // Puts a computer seat's gold at `value` (below 0 reads as 0). The human seat's gold is the
  // profile's and is left alone: it changes only by AddGold and TakeGold.
  void SetGold(int64_t value);
  // Adds to the seat's gold and returns what was added; a negative amount adds nothing. The human
  // seat's gold is credited to the profile and stops at its cap; a computer seat's at 64 bits.
  int64_t AddGold(int64_t amount);
  // Takes `amount` when the seat holds that much and returns whether it did; a negative amount
  // is refused. Nothing changes when it is refused.
  bool TakeGold(int64_t amount);
  // From now on this seat's gold is the profile's (the human player's seat).
  void UseProfileGold() { profileGold_ = true; }
  int Level() const { return level; }
  void SetLevel(int value) { level = value; }

  void OnEnable() override;

  void SetInfo(int id, int roomId, const std::string& name, const std::string& pathAvatar,
               int64_t gold, int level) override;
  virtual void ShowNotify(const std::string& msg);
  void Play() override {}
  void Interceptor() override {}
  void LeftTurn() override {}
  void Leave() override;
  void Join() override;
  void Win(int64_t) override {}
  void Lose(int64_t) override {}

  void UpdateViewGold();
  void OnAvatarClick();
  ::Core::View::SceneBase* GetScene();
  void Remaker();
  void SaveData();
  void LoadData();

  // Whether the seat's player has left the table and not been replaced yet.
  bool IsAway() const;
  // Whether a broke computer player is on its way out: from going broke until a new one sits down.
  bool IsLeaving() const { return leaving_; }
  // How many new computer players have taken this seat.
  int joinCount = 0;

 protected:
  platform::Routine IELeave();

 private:
  int64_t gold_ = 10000000;
  bool profileGold_ = false;
  bool leaving_ = false;
  bool avatarWired_ = false;
};

}  // namespace Brivane::Core::Player

/*
 * Runs one seat: its gold, its labels and avatar, and the cycle in which a broke seat leaves and
 * comes back as someone new. Gold lives either in the profile or in gold_, chosen by profileGold_,
 * and the other methods reach it through Gold and its companions. Seat 0 is the human player, who
 * is sent to another scene when out of gold. The other seats go from Leave through IELeave and
 * Join to Remaker, which refills them by SetInfo.
 */
#include "BrivaneCore/Player/Player.h"

#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Util/Saturating.h"
#include "GameCore/Util/Utils.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Brivane::Core::Player {

using Brivane::Config::GameStatic;
using platform::Random;

int64_t Player::Gold() const { return profileGold_ ? Protocol::LoginResult::gold() : gold_; }

// On a seat that uses the profile's gold this does nothing, so SetInfo and LoadData cannot
// overwrite the player's real balance.
void Player::SetGold(int64_t value) {
  if (!profileGold_) gold_ = value < 0 ? 0 : value;
}

int64_t Player::AddGold(int64_t amount) {
  if (profileGold_) return Protocol::LoginResult::Credit(amount);
  if (amount <= 0) return 0;
  const int64_t before = gold_;
  gold_ = ::Core::Util::Saturating::Add(gold_, amount);
  // The addition can stop at its limit, so the difference is what really went in, which may be
  // less than the amount asked for.
  return gold_ - before;
}

bool Player::TakeGold(int64_t amount) {
  if (profileGold_) return Protocol::LoginResult::Debit(amount);
  // The whole amount is taken or none of it: from 500, taking 500 leaves 0, while 501 is refused
  // and leaves 500. Taking 0 succeeds.
  if (amount < 0 || amount > gold_) return false;
  gold_ -= amount;
  return true;
}

void Player::OnEnable() {
  // Remaker brings the seat back to this position, and ShowNotify starts each notice from oldPos.
  startPos = node()->localPosition.xy();
  if (txtNotify) oldPos = txtNotify->node()->localPosition.xy();
}

void Player::SetInfo(int _id, int _roomId, const std::string& _name, const std::string& _pathAvatar,
                     int64_t _gold, int _level) {
  id = _id;
  roomId = _roomId;
  name = _name;
  pathAvatar = _pathAvatar;
  SetGold(_gold);
  level = _level;
  if (txtUserName) txtUserName->text = name;
  UpdateViewGold();
  if (objAvatar)
    if (auto* image = objAvatar->GetComponent<platform::Image>())
      image->sprite = ::Core::Manager::LoadSpriteManager::getSpriteLoaded(
          pathAvatar, ::Core::Manager::LoadSpriteManager::GUI_SHEET);
  // SetInfo runs again each time the seat is refilled; without this mark every refill would add
  // another listener and one press would open the view several times.
  if (btnShowNotional && !avatarWired_) {
    avatarWired_ = true;
    btnShowNotional->AddListener([this] { OnAvatarClick(); });
  }
}

void Player::UpdateViewGold() {
  if (txtGold) txtGold->text = Brivane::Utility::BrivaneUtility::ConvertMoney(Gold());
}

void Player::ShowNotify(const std::string& msg) {
  if (!txtNotify) return;
  platform::Node* notice = txtNotify->node();
  // A notice still rising is stopped and put back at its start; otherwise its tween would go on
  // moving the label and hide the new message too early.
  platform::Tweens::Kill(notice);
  notice->localPosition = {oldPos.x, oldPos.y, notice->localPosition.z};
  notice->SetActive(true);
  txtNotify->text = msg;
  platform::Tween::MoveLocal(notice, {oldPos.x, oldPos.y + kNotifyRise, 0}, kNotifySeconds)
      .OnComplete([this, notice] {
        notice->localPosition = {oldPos.x, oldPos.y, notice->localPosition.z};
        notice->SetActive(false);
      });
}

void Player::OnAvatarClick() {
  if (!_callbackViewNational) return;
  using Protocol::LoginResult;
  // Seat 0 shows the live profile rather than the fields copied by SetInfo, and the last argument
  // marks it as the player's own.
  if (id != 0)
    _callbackViewNational(name, pathAvatar, Gold(), level, false);
  else
    _callbackViewNational(LoginResult::userName(), LoginResult::pathAvatar(), LoginResult::gold(),
                          LoginResult::level(), true);
}

::Core::View::SceneBase* Player::GetScene() {
  if (!_scene) _scene = ::Core::View::SceneBase::Instance();
  return _scene;
}

bool Player::IsAway() const {
  return node()->localPosition.x == kAwayPosition || node()->localPosition.y == kAwayPosition;
}

void Player::Leave() {
  if (id == 0) {
    if (Gold() == 0)
      if (auto* scene = GetScene()) scene->LoadScene();
    return;
  }
  // Once on its way, a later reset or loss does not start the wait again.
  if (Gold() > 0 || leaving_) return;
  leaving_ = true;
  // Stops every routine of this seat, not just an earlier wait to leave.
  StopAllRoutines();
  StartRoutine(IELeave());
}

platform::Routine Player::IELeave() {
  co_await platform::WaitForSeconds(Random::Range(3, 7));
  node()->localPosition = {kAwayPosition, kAwayPosition, node()->localPosition.z};
  // From here only the rejoining is pending; this sequence ends as the next one starts.
  StopAllRoutines();
  // The seat and the delay are passed as parameters because those are copied into the coroutine's
  // frame. Captures would live in the lambda object, a temporary gone before the wait ends.
  StartRoutine([](Player* self, int seconds) -> platform::Routine {
    co_await platform::WaitForSeconds(seconds);
    self->Join();
  }(this, Random::Range(5, 11)));
}

void Player::Join() { Remaker(); }

// Keeps the seat's id but gives it room 1, level 0 and a new name, avatar and gold. Both lists
// must hold at least one entry, as the index range ends at size minus one.
void Player::Remaker() {
  using Brivane::Core::Profile::PlayerInfoConfig;
  const auto& names = PlayerInfoConfig::PlayerListName;
  const auto& avatars = PlayerInfoConfig::PlayerListAvatar;
  const std::string newName =
      names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size()) - 1))];
  const std::string avatar =
      avatars[static_cast<size_t>(Random::Range(0, static_cast<int>(avatars.size()) - 1))];
  // With an entry of 1000 and a draw of 500 the seat gets 500000; an entry of 0 gives it nothing.
  const int64_t newGold = GameStatic::goldEnterTable() * Random::Range(500, 999);
  SetInfo(id, 1, newName, avatar, newGold, 0);
  node()->localPosition = {startPos.x, startPos.y, node()->localPosition.z};
  // Lets Leave start a new departure the next time the seat runs out.
  leaving_ = false;
  ++joinCount;
}

void Player::SaveData() {
  const std::string prefix = KEY + std::to_string(id) + std::to_string(roomId);
  platform::Prefs::SetInt(prefix + "id", id);
  platform::Prefs::SetInt(prefix + "room", roomId);
  platform::Prefs::SetString(prefix + "name", name);
  platform::Prefs::SetString(prefix + "avatar", pathAvatar);
  // Gold is written as text because it is 64 bits wide: 3000000000 would not fit a 32-bit int.
  platform::Prefs::SetString(prefix + "gold", std::to_string(Gold()));
  platform::Prefs::SetInt(prefix + "level", level);
  platform::Prefs::Save();
}

void Player::LoadData() {
  // The caller sets id and roomId first. The prefix is built before both are overwritten, so the
  // later reads use the same keys. With nothing saved, id becomes -1 and the name is empty. The
  // labels are not refreshed here.
  const std::string prefix = KEY + std::to_string(id) + std::to_string(roomId);
  id = platform::Prefs::GetInt(prefix + "id", -1);
  roomId = platform::Prefs::GetInt(prefix + "room", 0);
  name = platform::Prefs::GetString(prefix + "name", "");
  pathAvatar = platform::Prefs::GetString(prefix + "avatar", "");
  SetGold(::Core::Util::Utils::GetLong(platform::Prefs::GetString(prefix + "gold", "0")));
  level = platform::Prefs::GetInt(prefix + "level", 0);
}

}  // namespace Brivane::Core::Player

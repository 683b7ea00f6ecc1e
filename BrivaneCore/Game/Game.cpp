/*
 * Seats the players of a table. CreatePlayer gives the seats from 1 up a random name, avatar and
 * gold, then binds seat 0 to the stored profile. The seats it fills share one callback that leads
 * an avatar click to ShowPlayerPersional. The computer players' gold is scaled from
 * goldEnterTable, so that must be set first.
 */
#include "BrivaneCore/Game/Game.h"

#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Player/Player.h"
#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "Protocol/LoginResult.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Random.h"

namespace Brivane::Core {

void Game::ResizeCamera() {
  engine().cameraAspect = kCameraAspect;
  SceneBase::ResizeCamera();
}

void Game::CreatePlayer() {
  using Brivane::Config::GameStatic;
  using Brivane::Core::Profile::PlayerInfoConfig;
  using platform::Random;
  auto view = [this](const std::string& userName, const std::string& pathAvatar, int64_t gold,
                     int level, bool isEditName) {
    ShowPlayerPersional(userName, pathAvatar, gold, level, isEditName);
  };
  const auto& names = PlayerInfoConfig::PlayerListName;
  const auto& avatars = PlayerInfoConfig::PlayerListAvatar;
  for (size_t s = 1; s < listPlayer.size(); ++s) {
    auto* seat = listPlayer[s] ? listPlayer[s]->GetComponent<Player::Player>() : nullptr;
    if (!seat) continue;
    const std::string name =
        names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size()) - 1))];
    const std::string avatar =
        avatars[static_cast<size_t>(Random::Range(0, static_cast<int>(avatars.size()) - 1))];
    const int k = Random::Range(500, 999);
    // With goldEnterTable at 1000 and k at 500, the seat starts with 500000.
    seat->SetInfo(static_cast<int>(s), 1, name, avatar, GameStatic::goldEnterTable() * k, 0);
    seat->_callbackViewNational = view;
  }
  if (listPlayer.empty() || !listPlayer[0]) return;
  if (auto* me = listPlayer[0]->GetComponent<Player::Player>()) {
    using Protocol::LoginResult;
    // Must come before SetInfo, which stores the gold through SetGold. In the other order the
    // amount would land in the seat's own field.
    me->UseProfileGold();
    me->SetInfo(0, 0, LoginResult::userName(), LoginResult::pathAvatar(), LoginResult::gold(), 0);
    me->_callbackViewNational = view;
  }
}

}  // namespace Brivane::Core

#include "BrivaneCore/Profile/PlayerProfile.h"

#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "Protocol/LoginResult.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Brivane::Core::Profile {

bool PlayerProfile::LoadOrCreate(int playerIndex) {
  using Brivane::Protocol::LoginResult;
  LoginResult::Load(playerIndex);
  // Any part of a stored profile is a player who keeps what could be read; a name that could not
  // be read at all, here or in the backup, is replaced.
  const bool stored = LoginResult::IsStored();
  const bool newName = LoginResult::userName().empty();
  if (newName)
    LoginResult::userName() = "Player" + std::to_string(platform::Random::Range(1000, 9998));
  const int last = static_cast<int>(PlayerInfoConfig::PlayerListAvatar.size()) - 1;
  if (LoginResult::pathAvatar().empty())
    LoginResult::pathAvatar() =
        PlayerInfoConfig::PlayerListAvatar[static_cast<size_t>(platform::Random::Range(0, last))];
  if (!newName) return false;
  if (stored && LoginResult::HasStoredGold()) {
    platform::Log::Error("The stored player name cannot be read; the player is now " +
                         LoginResult::userName() + " and keeps the stored gold");
  } else {
    // With neither the name nor the gold there is no player left to keep: a new one starts.
    if (stored)
      platform::Log::Error("The stored player name and gold cannot be read; the player is now " +
                           LoginResult::userName() + " with a new player's gold");
    LoginResult::ResetGold(LoginResult::kStartGold);
  }
  LoginResult::Save(playerIndex);
  return true;
}

}  // namespace Brivane::Core::Profile

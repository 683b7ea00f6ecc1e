#include "BrivaneCore/Profile/PlayerProfile.h"

#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "Protocol/LoginResult.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace Brivane::Core::Profile {

bool PlayerProfile::LoadOrCreate(int playerIndex) {
  using Brivane::Protocol::LoginResult;
  LoginResult::Load(playerIndex);
  if (!LoginResult::userName().empty()) return false;
  // A name that is stored but could not be read (not text, broken UTF-8, against the rule of
  // PlayerName) was damaged on the device or by hand: the player gets a new name, and keeps the
  // gold and avatar that could be read.
  const std::string nameKey = "username" + std::to_string(playerIndex);
  const bool damaged =
      platform::Prefs::HasKey(nameKey) && !platform::Prefs::GetString(nameKey, "\x01").empty();
  LoginResult::userName() = "Player" + std::to_string(platform::Random::Range(1000, 9998));
  const int last = static_cast<int>(PlayerInfoConfig::PlayerListAvatar.size()) - 1;
  if (!damaged || LoginResult::pathAvatar().empty())
    LoginResult::pathAvatar() =
        PlayerInfoConfig::PlayerListAvatar[static_cast<size_t>(platform::Random::Range(0, last))];
  if (damaged)
    platform::Log::Error("The stored player name cannot be read; the player is now " +
                         LoginResult::userName() + " and keeps the stored gold");
  else
    LoginResult::gold() = LoginResult::kStartGold;
  LoginResult::Save(playerIndex);
  return true;
}

}  // namespace Brivane::Core::Profile

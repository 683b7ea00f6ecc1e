#include "Protocol/LoginResult.h"

#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "GameCore/Util/Utils.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace Brivane::Protocol {

bool LoginResult::Save(int playerIndex) {
  const std::string suffix = std::to_string(playerIndex);
  platform::Prefs::SetString("gold" + suffix, std::to_string(gold));
  platform::Prefs::SetString("username" + suffix, userName);
  platform::Prefs::SetString("avatar" + suffix, pathAvatar);
  if (platform::Prefs::Save()) return true;
  platform::Log::Error("Could not store the profile of player " + suffix);
  return false;
}

void LoginResult::Load(int playerIndex) {
  const std::string suffix = std::to_string(playerIndex);
  gold = ::Core::Util::Utils::GetLong(platform::Prefs::GetString("gold" + suffix, ""));
  userName = platform::Prefs::GetString("username" + suffix, "");
  pathAvatar = platform::Prefs::GetString("avatar" + suffix, "");
  if (pathAvatar.find("avatar") != std::string::npos) pathAvatar = "GUI_6";
  loaded_ = true;
}

bool LoginResult::LoadOrCreate(int playerIndex) {
  Load(playerIndex);
  if (!userName.empty()) return false;
  using Brivane::Core::Profile::PlayerInfoConfig;
  userName = "Player" + std::to_string(platform::Random::Range(1000, 9998));
  const int last = static_cast<int>(PlayerInfoConfig::PlayerListAvatar.size()) - 1;
  pathAvatar =
      PlayerInfoConfig::PlayerListAvatar[static_cast<size_t>(platform::Random::Range(0, last))];
  gold = kStartGold;
  Save(playerIndex);
  return true;
}

void LoginResult::ResetForTests() {
  gold = 0;
  userName.clear();
  pathAvatar.clear();
  level = 1;
  loaded_ = false;
}

}  // namespace Brivane::Protocol

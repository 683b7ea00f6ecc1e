#include "Protocol/LoginResult.h"

#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "GameCore/Util/Utils.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/PrefsStore.h"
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

namespace {

// A text that is not UTF-8, carries the replacement character the store puts in place of
// broken bytes, or is longer than the store keeps, was damaged on the device: it reads as
// missing, like one that is not there at all.
std::string ReadText(const std::string& key) {
  std::string text = platform::Prefs::GetString(key, "");
  if (text.size() > platform::kMaxPrefTextBytes || !::Core::Util::Utils::IsValidUtf8(text) ||
      text.find("\xEF\xBF\xBD") != std::string::npos)
    return "";
  return text;
}

}  // namespace

void LoginResult::Load(int playerIndex) {
  const std::string suffix = std::to_string(playerIndex);
  gold = ::Core::Util::Utils::GetLong(platform::Prefs::GetString("gold" + suffix, ""));
  userName = ReadText("username" + suffix);
  pathAvatar = ReadText("avatar" + suffix);
  if (pathAvatar.find("avatar") != std::string::npos) pathAvatar = "GUI_6";
  loaded_ = true;
}

bool LoginResult::LoadOrCreate(int playerIndex) {
  Load(playerIndex);
  if (!userName.empty()) return false;
  // A name that is stored but could not be read (not text, broken UTF-8) was damaged on the
  // device: the player gets a new name, and keeps the gold and avatar that could be read.
  const std::string nameKey = "username" + std::to_string(playerIndex);
  const bool damaged =
      platform::Prefs::HasKey(nameKey) && !platform::Prefs::GetString(nameKey, "\x01").empty();
  using Brivane::Core::Profile::PlayerInfoConfig;
  userName = "Player" + std::to_string(platform::Random::Range(1000, 9998));
  const int last = static_cast<int>(PlayerInfoConfig::PlayerListAvatar.size()) - 1;
  if (!damaged || pathAvatar.empty())
    pathAvatar =
        PlayerInfoConfig::PlayerListAvatar[static_cast<size_t>(platform::Random::Range(0, last))];
  if (damaged)
    platform::Log::Error("The stored player name cannot be read; the player is now " + userName +
                         " and keeps the stored gold");
  else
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

#include "Protocol/LoginResult.h"

#include "GameCore/Util/Utils.h"
#include "Protocol/PlayerName.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/PrefsStore.h"
#include "platform/Utf8.h"

namespace Brivane::Protocol {

bool LoginResult::Save(int playerIndex) {
  const std::string suffix = std::to_string(playerIndex);
  platform::Prefs::SetString("gold" + suffix, std::to_string(gold()));
  platform::Prefs::SetString("username" + suffix, userName());
  platform::Prefs::SetString("avatar" + suffix, pathAvatar());
  if (platform::Prefs::Save()) return true;
  platform::Log::Error("Could not store the profile of player " + suffix);
  return false;
}

bool LoginResult::SaveIfLoaded(int playerIndex) { return IsLoaded() && Save(playerIndex); }

namespace {

// A text that is not UTF-8, carries the replacement character the store puts in place of
// broken bytes, or is longer than the store keeps, was damaged on the device: it reads as
// missing, like one that is not there at all.
std::string ReadText(const std::string& key) {
  std::string text = platform::Prefs::GetString(key, "");
  if (text.size() > platform::kMaxPrefTextBytes || !platform::IsValidUtf8(text) ||
      text.find("\xEF\xBF\xBD") != std::string::npos)
    return "";
  return text;
}

}  // namespace

void LoginResult::Load(int playerIndex) {
  const std::string suffix = std::to_string(playerIndex);
  State& profile = state();
  profile.gold = ::Core::Util::Utils::GetLong(platform::Prefs::GetString("gold" + suffix, ""));
  // A name the name field could not have taken was damaged or edited by hand, and reads as
  // missing too: control characters, line breaks and what the fonts cannot draw never reach
  // the panels that show it.
  profile.userName = ReadText("username" + suffix);
  if (!PlayerName::IsValid(profile.userName)) profile.userName.clear();
  profile.pathAvatar = ReadText("avatar" + suffix);
  if (profile.pathAvatar.find("avatar") != std::string::npos) profile.pathAvatar = "GUI_6";
  profile.loaded = true;
}

}  // namespace Brivane::Protocol

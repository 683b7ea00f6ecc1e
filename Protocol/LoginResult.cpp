#include "Protocol/LoginResult.h"

#include "GameCore/Util/Utils.h"
#include "Protocol/PlayerName.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/PrefsStore.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <optional>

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

int64_t LoginResult::Credit(int64_t amount) {
  if (amount < 0) {
    platform::Log::Error("Refused to credit a negative amount of gold: " + std::to_string(amount));
    return 0;
  }
  const int64_t added = std::min(amount, kMaxGold - std::min(state().gold, kMaxGold));
  state().gold += added;
  return added;
}

bool LoginResult::Debit(int64_t amount) {
  if (amount < 0 || amount > state().gold) return false;
  state().gold -= amount;
  return true;
}

void LoginResult::ResetGold(int64_t value) {
  state().gold = std::clamp<int64_t>(value, 0, kMaxGold);
}

bool LoginResult::SaveIfLoaded(int playerIndex) { return IsLoaded() && Save(playerIndex); }

namespace {

using platform::Prefs;

// Why a stored gold text cannot be used, or "" when it can.
std::string GoldProblem(const std::string& text) {
  return ::Core::Util::Utils::IsLong(text) ? "" : "not a whole number";
}

// Why a stored name or avatar cannot be used, or "" when it can. A text carrying the
// replacement character the store puts in place of broken bytes was damaged on the device.
std::string TextProblem(const std::string& text) {
  if (text.empty()) return "empty";
  if (text.size() > platform::kMaxPrefTextBytes) return "too long";
  if (!platform::IsValidUtf8(text) || text.find("\xEF\xBF\xBD") != std::string::npos)
    return "not valid UTF-8";
  return "";
}

// The profile's value under `key`, or nothing when there is none to use. A stored profile's
// value that cannot be used is logged and reported to the store, and the one saved before it is
// taken when that can be used.
//
// The number a stored gold holds under a kind the game does not write it as (a whole number
// instead of a text, or a kind letter that was flipped), read only when nothing better is there:
// a whole number that reads cleanly is all that gold can be.
std::optional<std::string> GoldOfAnotherKind(const std::string& key) {
  constexpr int kNone = -1;
  if (Prefs::HasKey(key) && Prefs::GetInt(key, kNone) == Prefs::GetInt(key, kNone - 1))
    return std::to_string(Prefs::GetInt(key, kNone));
  std::optional<std::string> text = Prefs::GetDamagedText(key);
  if (text && !::Core::Util::Utils::IsLong(*text)) return std::nullopt;
  return text;
}

std::optional<std::string> ReadValue(
    const std::string& key, bool stored, std::string (*problemOf)(const std::string&),
    std::optional<std::string> (*otherKind)(const std::string&) = nullptr) {
  std::string why;
  if (Prefs::HasKey(key)) {
    const std::string text = Prefs::GetString(key, "");
    // Another kind of value reads as each default given.
    if (text != Prefs::GetString(key, "\x01")) {
      why = "not a text";
    } else {
      why = problemOf(text);
      if (why.empty()) return text;
    }
  } else if (!stored) {
    return std::nullopt;
  } else {
    why = Prefs::IsUnreadable(key) ? "its entry cannot be read" : "it is missing";
  }
  Prefs::ReportUnreadable();
  const std::string line = "The stored " + key + " cannot be used (" + why + "); ";
  std::optional<std::string> previous = Prefs::GetPreviousString(key);
  if (previous && problemOf(*previous).empty()) {
    platform::Log::Error(line + "using the value saved before it");
    return previous;
  }
  if (otherKind) {
    if (std::optional<std::string> salvaged = otherKind(key);
        salvaged && problemOf(*salvaged).empty()) {
      platform::Log::Error(line + "no value saved before it can be used; taking " + *salvaged +
                           ", the number its damaged entry holds");
      return salvaged;
    }
  }
  platform::Log::Error(line + "it takes its default");
  return std::nullopt;
}

int64_t ClampedGold(const std::string& key, int64_t gold) {
  const int64_t clamped = std::clamp<int64_t>(gold, 0, LoginResult::kMaxGold);
  if (clamped != gold) {
    platform::Log::Error("The stored " + key + " " + std::to_string(gold) + " is outside 0 to " +
                         std::to_string(LoginResult::kMaxGold) + "; it is now " +
                         std::to_string(clamped));
  }
  return clamped;
}

}  // namespace

void LoginResult::Load(int playerIndex) {
  const std::string suffix = std::to_string(playerIndex);
  const std::string goldKey = "gold" + suffix;
  const std::string nameKey = "username" + suffix;
  const std::string avatarKey = "avatar" + suffix;
  State& profile = state();
  profile.stored = false;
  for (const std::string* key : {&goldKey, &nameKey, &avatarKey})
    if (Prefs::HasKey(*key) || Prefs::IsUnreadable(*key)) profile.stored = true;

  const std::optional<std::string> gold =
      ReadValue(goldKey, profile.stored, GoldProblem, GoldOfAnotherKind);
  profile.goldRead = gold.has_value();
  profile.gold = gold ? ClampedGold(goldKey, ::Core::Util::Utils::GetLong(*gold)) : 0;
  profile.userName = ReadValue(nameKey, profile.stored, TextProblem).value_or("");
  // A name the name field could not have taken was damaged or edited by hand, and reads as
  // missing too: control characters, line breaks and what the fonts cannot draw never reach
  // the panels that show it.
  if (!PlayerName::IsValid(profile.userName)) profile.userName.clear();
  profile.pathAvatar = ReadValue(avatarKey, profile.stored, TextProblem).value_or("");
  if (profile.pathAvatar.find("avatar") != std::string::npos) profile.pathAvatar = "GUI_6";
  profile.loaded = true;
}

}  // namespace Brivane::Protocol

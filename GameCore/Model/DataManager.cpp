/*
 * Keeps two on/off settings as text in the preference store. Both savers go through SaveSwitch and
 * both readers through ParseSwitch, so the settings share one spelling and one rule for unreadable
 * text.
 */
#include "GameCore/Model/DataManager.h"

#include "GameCore/Util/Utils.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/PrefsStore.h"

namespace Core::Model {
namespace {

void SaveSwitch(std::string_view key, bool on) {
  platform::Prefs::SetString(key, on ? "True" : "False");
  // A failed flush is only logged; the caller gets no sign of it.
  if (!platform::Prefs::Save())
    platform::Log::Error("Could not store the " + std::string(key) + " switch");
}

}  // namespace

bool DataManager::ParseSwitch(std::string_view text) {
  // A text longer than the store keeps is damage, whatever it starts with.
  if (text.size() > platform::kMaxPrefTextBytes) return true;
  bool value = true;
  // On failure `value` is ignored, so whatever TryParseBool leaves in it cannot matter.
  return Util::Utils::TryParseBool(text, value) ? value : true;
}

void DataManager::SaveSound(bool isSound) { SaveSwitch(KEY_SOUND, isSound); }
bool DataManager::IsSound() { return ParseSwitch(platform::Prefs::GetString(KEY_SOUND, "true")); }
void DataManager::SaveMusic(bool isMusic) { SaveSwitch(KEY_MUSIC, isMusic); }
bool DataManager::GetMusic() { return ParseSwitch(platform::Prefs::GetString(KEY_MUSIC, "true")); }

}  // namespace Core::Model

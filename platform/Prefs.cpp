/*
 * Keeps the preferences in a map filled once from the store, so that reads never touch the store
 * and changes reach it only through Save. The typed setters check their value and then meet in
 * Set, where new entries get into the map; the getters meet in Find. Both sides repair the key in
 * the same way, so a malformed key still leads to the entry it was stored under. The static
 * functions at the end pass each call on to the service last given to Bind.
 */
#include "platform/Prefs.h"
#include "platform/Log.h"
#include "platform/Utf8.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <variant>

namespace platform {
namespace {

// Not owned and not locked. Whoever binds a service has to unbind it before destroying it, because
// the static functions test this pointer only for null.
PrefsService* current = nullptr;

void LogError(const std::string& line) { Log::Error(line); }

// Keeps log lines short however long the key is: 40 bytes pass whole, while 41 become the first 40
// and three dots.
std::string Shortened(std::string_view key) {
  constexpr std::size_t kShown = 40;
  if (key.size() <= kShown) return std::string(key);
  return std::string(key.substr(0, kShown)) + "...";
}

}  // namespace

// The store must not be null. store_ is declared before values_ in the class and so is ready when
// Load is called through it; swapping those two members would break this.
PrefsService::PrefsService(std::unique_ptr<PrefsStore> store)
    : store_(std::move(store)), values_(store_->Load()) {}

// The repaired copy is a local because the view used for the search points into it. The pointer
// returned leads into values_, so the getters copy from it before anything can change the map.
const PrefValue* PrefsService::Find(std::string_view key) const {
  const std::optional<std::string> repaired = RepairUtf8(key);
  const auto it = values_.find(repaired ? std::string_view(*repaired) : key);
  return it == values_.end() ? nullptr : &it->second;
}

int PrefsService::GetInt(std::string_view key, int def) const {
  const PrefValue* value = Find(key);
  const int* i = value ? std::get_if<int>(value) : nullptr;
  return i ? *i : def;
}

// Kinds are not converted: after SetInt of 5, GetFloat with a default of 1 gives 1, not 5.
float PrefsService::GetFloat(std::string_view key, float def) const {
  const PrefValue* value = Find(key);
  const float* f = value ? std::get_if<float>(value) : nullptr;
  return f ? *f : def;
}

std::string PrefsService::GetString(std::string_view key, std::string_view def) const {
  const PrefValue* value = Find(key);
  const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
  return s ? *s : std::string(def);
}

// The length is checked after the repair, since U+FFFD takes three bytes and can make a key longer
// than it came in. An existing entry is replaced together with its kind, so an int can become a
// text.
void PrefsService::Set(std::string_view key, PrefValue value) {
  std::string cleanKey = RepairUtf8(key).value_or(std::string(key));
  if (cleanKey.size() > kMaxPrefKeyBytes) {
    LogError("Preference key " + Shortened(cleanKey) + " is " + std::to_string(cleanKey.size()) +
             " bytes, more than the limit of " + std::to_string(kMaxPrefKeyBytes) + "; not stored");
    return;
  }
  values_.insert_or_assign(std::move(cleanKey), std::move(value));
}

void PrefsService::SetInt(std::string_view key, int value) { Set(key, value); }

// JSON has no form for NaN or infinity, so such a value would be there until the game closes and
// gone after a restart.
void PrefsService::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    LogError("Preference " + Shortened(key) + " is not a finite number; not stored");
    return;
  }
  Set(key, value);
}

// Set repairs only the key, so the text has to be repaired and measured here. The limit counts
// bytes, not characters.
void PrefsService::SetString(std::string_view key, std::string_view value) {
  std::string text = RepairUtf8(value).value_or(std::string(value));
  if (text.size() > kMaxPrefTextBytes) {
    LogError("Preference " + Shortened(key) + " is " + std::to_string(text.size()) +
             " bytes of text, more than the limit of " + std::to_string(kMaxPrefTextBytes) +
             "; not stored");
    return;
  }
  Set(key, std::move(text));
}

bool PrefsService::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// An absent key is no error. Only the map changes here; the store learns of the removal at the
// next Save.
void PrefsService::DeleteKey(std::string_view key) {
  const std::optional<std::string> repaired = RepairUtf8(key);
  const auto it = values_.find(repaired ? std::string_view(*repaired) : key);
  if (it != values_.end()) values_.erase(it);
}

void PrefsService::DeleteAll() { values_.clear(); }

// The count only grows: two failures followed by a success still leave it at 2.
bool PrefsService::Save() {
  if (store_->Save(values_)) return true;
  ++failedSaves_;
  return false;
}

bool PrefsService::IsUnreadable(std::string_view key) const {
  const std::optional<std::string> repaired = RepairUtf8(key);
  return store_->WasUnreadable(repaired ? std::string_view(*repaired) : key);
}

// The earlier generation is loaded on the first request and kept, even when it turns out empty, so
// later requests do not load it again.
std::optional<std::string> PrefsService::GetPreviousString(std::string_view key) {
  if (!previous_) previous_ = store_->LoadPrevious();
  const std::optional<std::string> repaired = RepairUtf8(key);
  const auto it = previous_->find(repaired ? std::string_view(*repaired) : key);
  if (it == previous_->end()) return std::nullopt;
  const std::string* text = std::get_if<std::string>(&it->second);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string> PrefsService::GetDamagedText(std::string_view key) const {
  const std::optional<std::string> repaired = RepairUtf8(key);
  return store_->DamagedText(repaired ? std::string_view(*repaired) : key);
}

void PrefsService::ReportUnreadable() { store_->KeepLoadedAside(); }

void Prefs::Bind(PrefsService* service) { current = service; }

PrefsService* Prefs::Current() { return current; }

int Prefs::GetInt(std::string_view key, int def) {
  return current ? current->GetInt(key, def) : def;
}

float Prefs::GetFloat(std::string_view key, float def) {
  return current ? current->GetFloat(key, def) : def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  return current ? current->GetString(key, def) : std::string(def);
}

void Prefs::SetInt(std::string_view key, int value) {
  if (current) current->SetInt(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
  if (current) current->SetFloat(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  if (current) current->SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) { return current && current->HasKey(key); }

void Prefs::DeleteKey(std::string_view key) {
  if (current) current->DeleteKey(key);
}

void Prefs::DeleteAll() {
  if (current) current->DeleteAll();
}

bool Prefs::Save() { return current && current->Save(); }

bool Prefs::IsUnreadable(std::string_view key) { return current && current->IsUnreadable(key); }

// Nothing can mean three things here: no service is bound, the earlier generation lacks the key,
// or it held a number there.
std::optional<std::string> Prefs::GetPreviousString(std::string_view key) {
  return current ? current->GetPreviousString(key) : std::nullopt;
}

std::optional<std::string> Prefs::GetDamagedText(std::string_view key) {
  return current ? current->GetDamagedText(key) : std::nullopt;
}

void Prefs::ReportUnreadable() {
  if (current) current->ReportUnreadable();
}

}  // namespace platform

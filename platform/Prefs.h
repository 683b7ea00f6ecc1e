#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PrefsStore.h"

namespace platform {

// The player's preferences while the game runs: read from the store at once, changed in memory,
// and written back only by Save. Used from the main thread only.
//
// Keys and texts that are not valid UTF-8 are repaired when they come in (each bad sequence
// becomes U+FFFD), so what the game reads now is what it reads after a restart. A key longer than
// kMaxPrefKeyBytes, a text longer than kMaxPrefTextBytes or a float that is not finite is refused
// with a log line and the stored value stays as it was.
class PrefsService {
 public:
  explicit PrefsService(std::unique_ptr<PrefsStore> store);
  // The facade may point at this object, so it never moves.
  PrefsService(const PrefsService&) = delete;
  PrefsService& operator=(const PrefsService&) = delete;

  // Each getter returns def when the key is absent or holds another kind of value.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every value to the store. On failure it returns false and the values stay in memory,
  // so the game goes on and a later save can still succeed.
  bool Save();

  // Whether the store held `key` but could neither read its value nor find an earlier one.
  bool IsUnreadable(std::string_view key) const;
  // The text `key` held in the generation saved before the loaded one, for a value the game
  // cannot use; nothing when there is none, or it is not a text.
  std::optional<std::string> GetPreviousString(std::string_view key);
  // The plain text or number found in the unreadable entry of `key` whose kind was lost; only for
  // a value the caller can check on its own.
  std::optional<std::string> GetDamagedText(std::string_view key) const;
  // The game cannot use what the store loaded for some key: the store keeps the loaded file as
  // it is instead of letting a save turn it into the backup. The caller logs what it was.
  void ReportUnreadable();

  // What the player is told about: the stored preferences that cannot be read at all (empty
  // when they could), whether they were read though they failed their check, how many saves failed
  // this run, and where the store keeps its files.
  std::string LoadRefusal() const { return store_->LoadRefusal(); }
  bool LoadedUnchecked() const { return store_->LoadedUnchecked(); }
  int FailedSaves() const { return failedSaves_; }
  std::string Location() const { return store_->Location(); }

 private:
  const PrefValue* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);

  std::unique_ptr<PrefsStore> store_;
  PrefMap values_;
  std::optional<PrefMap> previous_;
  int failedSaves_ = 0;
};

// The static face of the current engine's preferences, in the style the game code calls them.
// With no service bound every getter returns its default, setters do nothing and Save returns
// false, silently.
class Prefs {
 public:
  // The engine binds its service when it becomes current; nullptr unbinds.
  static void Bind(PrefsService* service);
  static PrefsService* Current();

  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
  static bool IsUnreadable(std::string_view key);
  static std::optional<std::string> GetPreviousString(std::string_view key);
  static std::optional<std::string> GetDamagedText(std::string_view key);
  static void ReportUnreadable();
};

}  // namespace platform

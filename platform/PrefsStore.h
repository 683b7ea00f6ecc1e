#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One stored preference: the three kinds are kept apart, so an int never reads back as a float.
using PrefValue = std::variant<int, float, std::string>;

// Every stored preference by key; std::less<> lets callers look keys up with a string_view.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// Limits every store and the service share, so that what one accepts the others can keep: a key
// or text longer than these is refused when set and dropped when loaded, and a preference file
// larger than the file limit is never written and never read.
inline constexpr std::size_t kMaxPrefKeyBytes = 1024;
inline constexpr std::size_t kMaxPrefTextBytes = 64 * 1024;
inline constexpr std::size_t kMaxPrefFileBytes = 8 * 1024 * 1024;

// Where the preferences live between runs of the game.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  // Returns the stored preferences; never throws. Whatever cannot be read is reported and skipped,
  // and a store with nothing usable returns an empty map.
  virtual PrefMap Load() = 0;

  // Stores the whole map; true only once the data would survive the process being killed or the
  // device losing power.
  virtual bool Save(const PrefMap& values) = 0;

  // The generation saved before the one Load returned, for a value the game cannot read in the
  // loaded one; empty when the store keeps no earlier generation.
  virtual PrefMap LoadPrevious() { return {}; }

  // Whether the last Load found `key` stored but could not read its value, nor an earlier one.
  virtual bool WasUnreadable(std::string_view /*key*/) const { return false; }

  // The plain text or number the last Load found in the entry of `key` that it could not read
  // because its kind was lost, for a value the game can check on its own; nothing otherwise.
  virtual std::optional<std::string> DamagedText(std::string_view /*key*/) const {
    return std::nullopt;
  }

  // Whether the last Load had to use values that failed their check, with no earlier generation
  // that passed its own: they may be wrong, and the player is told.
  virtual bool LoadedUnchecked() const { return false; }

  // The game could not use part of what Load returned: what was loaded is kept as it is for a
  // later look, and is never rotated into the backup.
  virtual void KeepLoadedAside() {}

  // Why the stored preferences exist but cannot be read at all (no permission), in which case
  // every save is refused rather than written over them; empty when they could be read.
  virtual std::string LoadRefusal() const { return {}; }

  // Where the preferences are kept, to tell the player; empty when nowhere on disk.
  virtual std::string Location() const { return {}; }
};

}  // namespace platform

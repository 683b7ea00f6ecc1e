#pragma once

#include "Protocol/Namespace.h"

#include <cstdint>
#include <string>

namespace Brivane::Protocol {

// The one human player's profile, held for the whole run and read and changed directly by
// every screen. Stored under "gold", "username" and "avatar" followed by the player index.
class LoginResult {
 public:
  static inline int64_t gold = 0;
  static inline std::string userName;
  // Sprite name of the avatar in the "GUI" sheet.
  static inline std::string pathAvatar;
  // Shown by the profile popup; never stored, so it reads 1 on every run.
  static inline int level = 1;

  // Writes the three keys and flushes the store. On failure it logs and returns false; the
  // profile stays in memory and the game goes on.
  static bool Save(int playerIndex);
  // Reads the three keys; unreadable gold is 0, a missing name or avatar is "". An avatar name
  // from older versions ("avatar...") becomes "GUI_6".
  static void Load(int playerIndex);

  // Loads the profile of `playerIndex`; when no name is stored, makes a new player ("Player"
  // and four digits, a random avatar, 5000 gold) and saves it. A stored name that cannot be
  // read is replaced the same way, but the stored gold stays. True when it made a name.
  static bool LoadOrCreate(int playerIndex);
  // Whether this run has loaded or created the profile. Before that the fields are empty, and
  // saving them would overwrite the stored player.
  static bool IsLoaded() { return loaded_; }

  static constexpr int64_t kStartGold = 5000;

  // Forgets the profile, as at the start of the process.
  static void ResetForTests();

 private:
  static inline bool loaded_ = false;
};

}  // namespace Brivane::Protocol

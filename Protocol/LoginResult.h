#pragma once

#include "Protocol/Namespace.h"
#include "platform/RunState.h"

#include <cstdint>
#include <string>

namespace Brivane::Protocol {

// The one human player's profile, held for the whole run. Stored under "gold", "username" and
// "avatar" followed by the player index. Its gold is read by everyone and changed only here,
// by `Credit` and `Debit`, so every payment and stake keeps the same rules.
class LoginResult {
 public:
  // The profile as this run holds it.
  struct State {
    int64_t gold = 0;
    std::string userName;
    // Sprite name of the avatar in the "GUI" sheet.
    std::string pathAvatar;
    // Shown by the profile popup; never stored, so it reads 1 on every run.
    int level = 1;
    bool loaded = false;
    bool stored = false;
    bool goldRead = false;
  };

  // The player's gold; the human seat at a table plays with it itself.
  static int64_t gold() { return state().gold; }
  // Adds `amount` and returns what was added: the gold stops at kMaxGold, and a negative amount
  // is refused (logged, nothing added). The caller saves.
  static int64_t Credit(int64_t amount);
  // Takes `amount` when the gold covers it and returns whether it did; a negative amount, or more
  // than the player holds, is refused and changes nothing. The caller saves.
  static bool Debit(int64_t amount);
  // Puts the gold at `value`, brought inside 0 to kMaxGold: a new player's first gold, the
  // simulation's bot and test fixtures. Never a payment.
  static void ResetGold(int64_t value);
  // The other fields, read and changed in place.
  static std::string& userName() { return state().userName; }
  static std::string& pathAvatar() { return state().pathAvatar; }
  static int& level() { return state().level; }

  // Writes the three keys and flushes the store. On failure it logs and returns false; the
  // profile stays in memory and the game goes on.
  static bool Save(int playerIndex);
  // Saves only a profile this run has loaded or created: before that the fields are empty, and
  // saving them would overwrite the stored player.
  static bool SaveIfLoaded(int playerIndex);
  // Reads the three keys. When any of them is stored, a value that cannot be used (missing, of
  // another kind, not a whole number, empty, not UTF-8, longer than the store keeps) is logged,
  // the store is told to keep its file aside, and the value saved the time before is used when
  // that one can be; failing that, a gold whose entry lost its kind but holds a whole number is
  // taken, and otherwise gold is 0 and the name or avatar "". A name that breaks the rule
  // of PlayerName reads as "". Gold outside 0 to kMaxGold is brought inside with a log line. An
  // avatar name from older versions
  // ("avatar...") becomes "GUI_6".
  static void Load(int playerIndex);
  // Whether this run has loaded or created the profile.
  static bool IsLoaded() { return state().loaded; }
  // Whether the last Load found any part of a stored profile, however damaged: that player is
  // not a new one.
  static bool IsStored() { return state().stored; }
  // Whether the last Load found a gold it could use: in its entry, in the value saved before, or
  // as the number of an entry whose kind was damaged.
  static bool HasStoredGold() { return state().goldRead; }

  static constexpr int64_t kStartGold = 5000;
  // Far more gold than any play can win, and small enough that a stake of all of it, paid at
  // the best odds on the board, still fits in 64 bits.
  static constexpr int64_t kMaxGold = 1'000'000'000'000'000;

  // Forgets the profile, as at the start of the process.
  static void ResetForTests() { state() = State{}; }

 private:
  static State& state() { return platform::RunState::Current().Get<State>(); }
};

}  // namespace Brivane::Protocol

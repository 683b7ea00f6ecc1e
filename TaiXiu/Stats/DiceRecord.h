#pragma once

#include "TaiXiu/Stats/DiceTally.h"
#include "platform/RunState.h"

namespace TaiXiu::Game {

// Every game's dice since the profile was made, kept with the profile in the preference store
// under "dice_faces" and "dice_totals" followed by the player index. A game is written into the
// store as it is counted and reaches the disk with the next save of the profile, which follows
// every settlement. Once one half was damaged and started again from zero while the other was
// kept, "dice_faces_ahead" holds how many more games the faces count than the totals.
class DiceRecord {
 public:
  struct State {
    DiceTally tally;
    bool loaded = false;
  };

  // The all-time tally of player 0, read from the store on first use.
  static const DiceTally& AllTime();
  // Counts one game and writes the counts into the store, unflushed.
  static void Record(int d1, int d2, int d3);
  // Reads the stored counts of a player. A damaged half is logged and starts again from zero
  // while the other half is kept; the store keeps the file that held the damaged text aside, and
  // the game goes on.
  static void Load(int playerIndex);

  static std::string FacesKey(int playerIndex) {
    return "dice_faces" + std::to_string(playerIndex);
  }
  static std::string TotalsKey(int playerIndex) {
    return "dice_totals" + std::to_string(playerIndex);
  }
  static std::string FacesAheadKey(int playerIndex) {
    return "dice_faces_ahead" + std::to_string(playerIndex);
  }

 private:
  static State& state() { return platform::RunState::Current().Get<State>(); }
  static void Store(int playerIndex);
};

}  // namespace TaiXiu::Game

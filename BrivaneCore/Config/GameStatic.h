#pragma once

#include <cstdint>
#include <string>

#include "platform/RunState.h"

namespace Brivane::Config {

// What the lobby hands to the table, the human player's chip and the table's two flags.
// Lives for the whole run; screen changes do not reset it.
class GameStatic {
 public:
  struct State {
    std::string gameId;
    int64_t goldBet = 0;
    int64_t goldEnterTable = 0;
    int64_t goldMeBet = 10;
    std::string chipNameMeBet = "CHIP_0";
    bool isPause = false;
    bool isStartGame = false;
  };

  static std::string& gameId() { return state().gameId; }
  static int64_t& goldBet() { return state().goldBet; }
  static int64_t& goldEnterTable() { return state().goldEnterTable; }
  static int64_t& goldMeBet() { return state().goldMeBet; }
  static std::string& chipNameMeBet() { return state().chipNameMeBet; }
  static bool& isPause() { return state().isPause; }
  // The betting window is open.
  static bool& isStartGame() { return state().isStartGame; }

 private:
  static State& state() { return platform::RunState::Current().Get<State>(); }
};

}  // namespace Brivane::Config

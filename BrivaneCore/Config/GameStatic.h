#pragma once

#include <cstdint>
#include <string>

namespace Brivane::Config {

// What the lobby hands to the table, the human player's chip and the table's two flags.
// Lives for the whole run; screen changes do not reset it.
class GameStatic {
 public:
  static inline std::string gameId;
  static inline int64_t goldBet = 0;
  static inline int64_t goldEnterTable = 0;
  static inline int64_t goldMeBet = 10;
  static inline std::string chipNameMeBet = "CHIP_0";
  static inline bool isPause = false;
  static inline bool isStartGame = false;

  // Back to the start-of-run values (tests).
  static void ResetForTest() {
    gameId.clear();
    goldBet = 0;
    goldEnterTable = 0;
    goldMeBet = 10;
    chipNameMeBet = "CHIP_0";
    isPause = false;
    isStartGame = false;
  }
};

}  // namespace Brivane::Config

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TaiXiu/Object/DoorUtil.h"
#include "platform/Signal.h"

namespace TaiXiu::Game {

class GameTaiXiu;

// Watches a table game after game and checks that gold moves only by the rules: for every seat,
// new gold = old gold - stakes + paid, never below 0, and the profile holds the human seat's.
// What a seat is paid is the payouts of its winning doors, its stakes having left its gold when
// it bet. The ledger works it out from the round's dice and bets, not from its settlement, and
// adds up what every door took and what its winning bets were worth.
class GoldLedger {
 public:
  struct DoorTotals {
    int64_t stakes = 0;
    int64_t payouts = 0;  // stake times (1 + multiplier) of the door's winning bets
    int64_t bets = 0;     // seats' entries on the door, one per seat and game
    // Sum over games of the square of the door's stakes in that game: every bet on a door in a
    // game shares one roll, so this is what the spread of the door's return depends on.
    double gameStakeSquares = 0;
  };

  // Listens to the table's starts and settlements beside anyone else.
  explicit GoldLedger(GameTaiXiu* game);
  // Call once after every frame: a computer player who sat down since starts its own account.
  void Poll();

  long games() const { return games_; }
  // Gold the settlements handed to seats.
  int64_t paid() const { return paid_; }
  long violations() const { return violations_; }
  const std::vector<std::string>& problems() const { return problems_; }
  const std::array<DoorTotals, DoorUtil::kDoorCount>& doors() const { return doors_; }

 private:
  void OnGameStart();
  void OnSettled(const std::map<int, int64_t>& amounts);
  int64_t StakesOf(int seat) const;
  void Report(std::string problem);

  GameTaiXiu* game_;
  platform::Subscription onGameStart_;
  platform::Subscription onSettled_;
  std::vector<int64_t> base_;
  std::vector<int> joins_;
  std::array<DoorTotals, DoorUtil::kDoorCount> doors_{};
  int64_t paid_ = 0;
  long games_ = 0;
  long violations_ = 0;
  std::vector<std::string> problems_;
};

}  // namespace TaiXiu::Game

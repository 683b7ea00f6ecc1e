#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "TaiXiu/Fair/DiceSeal.h"
#include "TaiXiu/Object/DoorUtil.h"

namespace TaiXiu::Game {

// One game at the table as the rules see it: every seat's bets by door, the three dice, the
// winning doors and what settling gives each seat. The table controller owns it; the doors,
// seats and chips on screen only show it and hand it the bets they take.
class Round {
 public:
  using SeatBets = std::map<int, int64_t>;

  // A new game: no bets, no seal, no dice, no winners.
  void Clear();

  // The secret that will draw this game's dice, sealed before the bets open.
  void Seal(DiceSeal seal) { seal_ = std::move(seal); }
  const std::optional<DiceSeal>& seal() const { return seal_; }

  // Records `gold` more of `seat`'s stake on `door`; false, with nothing recorded, for a door
  // that is not on the board or an amount that is not positive.
  bool PlaceBet(int door, int seat, int64_t gold);
  // Takes `gold` of `seat`'s stake on `door` back off the board (a seat's whole stake there
  // leaves no entry); false, with nothing changed, when the seat has less than that there or
  // the amount is not positive.
  bool TakeBet(int door, int seat, int64_t gold);
  int64_t BetOf(int door, int seat) const;
  // Every seat's stake on `door`, by seat.
  const SeatBets& BetsOn(int door) const;
  int64_t DoorTotal(int door) const;
  // What `seat` has staked on all doors in this game.
  int64_t StakesOf(int seat) const;

  // The dice drawn under the bowl. Setting them forgets earlier winners.
  void SetDice(int value1, int value2, int value3);
  const std::array<int, 3>& Dice() const { return dice_; }
  int Total() const { return dice_[0] + dice_[1] + dice_[2]; }

  // Finds the winning doors of the dice, in the order the board lights them.
  const std::vector<int>& Reveal();
  const std::vector<int>& WinningDoors() const { return winning_; }
  bool Wins(int door) const;

  // Each seat's settlement among seats 0 to seatCount - 1: the payouts of its winning doors, or
  // minus its stakes when every bet lost. Seats without a bet have no entry.
  std::map<int, int64_t> Settle(int seatCount) const;

 private:
  std::array<SeatBets, DoorUtil::kDoorCount> bets_{};
  std::optional<DiceSeal> seal_;
  std::array<int, 3> dice_{};
  std::vector<int> winning_;
};

}  // namespace TaiXiu::Game

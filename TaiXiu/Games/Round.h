#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "BrivaneCore/Config/GameStatic.h"
#include "TaiXiu/Fair/DiceSeal.h"
#include "TaiXiu/Object/DoorUtil.h"

namespace TaiXiu::Game {

// One game at the table as the rules see it: where it stands, every seat's bets by door, the
// three dice, the winning doors and what settling gives each seat. The table controller owns it;
// the doors, seats and chips on screen only show it and hand it the bets they take. A bet, its
// taking back and the settlement move the seat's gold in the same call.
class Round : public Brivane::Config::GameStatic::BettingWindow {
 public:
  using SeatBets = std::map<int, int64_t>;

  // Where a game stands: waiting for the bowl, bets open, bets closed, dice shown, paid out.
  enum class Phase { Waiting, Betting, Closed, Revealed, Settled };

  // Where a seat keeps its gold: a stake leaves it when the bet is recorded, and the settlement
  // hands it the seat's amount.
  class Purse {
   public:
    virtual ~Purse() = default;
    // Takes a stake; false, with nothing taken, when the gold is short.
    virtual bool TakeStake(int64_t gold) = 0;
    virtual void GiveBackStake(int64_t gold) = 0;
    // The seat's settlement: its winning doors' payouts, or minus its stakes when all lost.
    virtual void Settled(int64_t amount) = 0;
  };

  // A new game: no bets, no seal, no dice, no winners, waiting for the bowl. A round the player
  // has left stays left.
  void Clear();

  Phase phase() const { return phase_; }
  // The window opens once the bowl has shaken and moved aside, and closes when the clock runs
  // out (or the player leaves).
  void OpenBets();
  void CloseBets() override;
  bool BetsOpen() const override { return phase_ == Phase::Betting; }
  bool settled() const { return phase_ == Phase::Settled; }
  // The human player has left the table: no more bets and no next game.
  void Leave();
  bool left() const { return left_; }

  // Seats `seat`'s gold; a seat without one (the model on its own) bets without gold.
  void SetPurse(int seat, Purse* purse);

  // The secret that will draw this game's dice, sealed before the bets open.
  void Seal(DiceSeal seal) { seal_ = std::move(seal); }
  const std::optional<DiceSeal>& seal() const { return seal_; }

  // Takes `gold` from `seat`'s purse and records it as more of its stake on `door`; false, with
  // nothing taken or recorded, for a door that is not on the board, an amount that is not
  // positive or gold the purse does not hold.
  bool PlaceBet(int door, int seat, int64_t gold);
  // Takes `gold` of `seat`'s stake on `door` back off the board into its purse (a seat's whole
  // stake there leaves no entry); false, with nothing changed, when the seat has less than that
  // there or the amount is not positive.
  bool TakeBet(int door, int seat, int64_t gold);
  int64_t BetOf(int door, int seat) const;
  // Every seat's stake on `door`, by seat.
  const SeatBets& BetsOn(int door) const;
  int64_t DoorTotal(int door) const;
  // What `seat` has staked on all doors in this game.
  int64_t StakesOf(int seat) const;

  // The dice drawn under the bowl. Setting them forgets earlier winners: dice not shown yet.
  void SetDice(int value1, int value2, int value3);
  // The dice of the sealed secret go under the bowl.
  void DrawDice();
  const std::array<int, 3>& Dice() const { return dice_; }
  int Total() const { return dice_[0] + dice_[1] + dice_[2]; }

  // Shows the dice: finds their winning doors, in the order the board lights them. A settled
  // game stays settled.
  const std::vector<int>& Reveal();
  const std::vector<int>& WinningDoors() const { return winning_; }
  bool Wins(int door) const;

  // Each seat's settlement among seats 0 to seatCount - 1: the payouts of its winning doors, or
  // minus its stakes when every bet lost. Seats without a bet have no entry. Each amount is
  // handed to the seat's purse, once: only revealed dice are settled, and only once.
  std::map<int, int64_t> Settle(int seatCount);

 private:
  Purse* PurseOf(int seat) const;

  Phase phase_ = Phase::Waiting;
  bool left_ = false;
  std::map<int, Purse*> purses_;
  std::array<SeatBets, DoorUtil::kDoorCount> bets_{};
  std::optional<DiceSeal> seal_;
  std::array<int, 3> dice_{};
  std::vector<int> winning_;
};

}  // namespace TaiXiu::Game

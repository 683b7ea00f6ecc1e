#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/Combination.h"
#include "GameLogic/GameResult.h"
#include "GameLogic/HouseRules.h"
#include "GameLogic/InstantWins.h"

namespace SourthCard::Game {

// One game at the card table as the rules see it: the hands dealt from a shuffled deck, whose
// turn it is, what lies on the table to be beaten and who played it, who has passed in this
// trick, and, once a seat has played its last card, the places and payments. The table
// controller owns it; the seats and cards on screen only show it and hand it the taps and the
// computer seats' choices. It lasts as long as the table, so that the last winner opens the next
// game.
class CardGame {
 public:
  static constexpr int kMaxSeats = 4;
  static constexpr int kCardsEach = 13;

  // Why a move is not taken; the table turns each into its notice.
  enum class Refusal {
    kNone,            // taken
    kNotYourTurn,     // another seat is to act, or no game is being played
    kNotHeld,         // a card the seat does not hold
    kNoCombination,   // the cards make no play (none, repeated, or no combination)
    kMustHoldOpener,  // the table's first play must hold the three of spades
    kDoesNotBeat,     // a play of the table's kind that is not higher
    kWrongKind,       // a play of another kind than the table's, and no cut
    kMustLead,        // the seat leads the trick, so it cannot pass
  };

  enum class Phase {
    kNoGame,
    kDealt,    // the hands are dealt and nobody has the turn yet
    kPlaying,  // a seat has the turn
    kOver,     // a seat has played its last card
  };

  // A table of `seats` seats, 2 to 4; any other number deals no game.
  explicit CardGame(int seats = kMaxSeats, const HouseRules& rules = {});

  // The house's rules, for the games dealt from now on.
  void SetRules(const HouseRules& rules) { rules_ = rules; }
  const HouseRules& Rules() const { return rules_; }
  // What each seat holds for this game and the stake, so that a cut is paid the moment it is
  // made, never more than the seat cut still holds. Without them a cut pays nothing.
  void SetPurses(const std::vector<int64_t>& gold, int64_t stake);

  // A new game from `deck`, deck ids in the order they left the shuffled pool: card k goes to
  // seat k % seats, thirteen each. False, with nothing changed, unless the deck is seats x 13
  // distinct deck ids.
  bool Deal(const std::vector<int>& deck);
  // The dealt game starts: the turn goes to the last game's winner, or in the table's first game
  // to the holder of the lowest card dealt (the three of spades at a full table), whose first
  // play must hold it. Where the house plays them, a hand dealt with an instant win ends the game
  // at once instead, the strongest such hand winning (between two of one kind, the seat that
  // would play first). The seat that leads, or -1 when no game was dealt or it is already won.
  int Begin();
  // No game: the hands, the table and the turn are forgotten; the last winner still opens next.
  void Clear();

  // Whether `seat` may play `cards` now, and why not.
  Refusal CheckPlay(int seat, const std::vector<int>& cards) const;
  // Plays them when it may: they leave the hand and lie on the table, and the turn goes on.
  Refusal Play(int seat, const std::vector<int>& cards);
  Refusal CheckPass(int seat) const;
  // The seat is out of this trick. When every other seat has passed, the last to play takes the
  // trick and leads the next one.
  Refusal Pass(int seat);

  int Seats() const { return seats_; }
  Phase CurrentPhase() const { return phase_; }
  // The seat to act, or -1 while no game is being played.
  int Turn() const { return phase_ == Phase::kPlaying ? turn_ : -1; }
  bool IsTurnOf(int seat) const { return seat >= 0 && Turn() == seat; }
  // The seat is to act with nothing on the table: it plays what it likes and cannot pass.
  bool Leads(int seat) const { return IsTurnOf(seat) && !onTable_; }
  // The seat's cards in ascending game ids; none for a seat that is not at the table.
  const std::vector<int>& Hand(int seat) const;
  // What the seat to act has to beat; none when it leads.
  const std::optional<Combination>& OnTable() const { return onTable_; }
  // Who played what lies on the table; -1 when a trick starts.
  int LastPlayed() const { return lastPlayed_; }
  bool HasPassed(int seat) const;
  // A card the next play must hold, or -1.
  int MustPlay() const { return phase_ == Phase::kPlaying ? mustPlay_ : -1; }
  // The fewest cards any other seat holds, at most thirteen.
  int FewestCardsBesides(int seat) const;
  // The seat that played its last card or won as dealt, or -1 while the game is not over.
  int Winner() const { return phase_ == Phase::kOver ? lastWinner_ : -1; }
  // How the winner's hand won as dealt, or kNone.
  InstantWin InstantWinOf() const {
    return phase_ == Phase::kOver ? instantWin_ : InstantWin::kNone;
  }
  // Whether the seat has played a card in this game.
  bool HasPlayed(int seat) const;
  // The cut the last play made, already paid out of the purses: who cut whom for how much. A
  // bomb that cuts a cut is paid all that the chain has cost so far.
  const std::optional<GameResult::Line>& LastCut() const { return lastCut_; }
  // Every cut of this game, in order.
  const std::vector<GameResult::Line>& Cuts() const { return cuts_; }

  // What the game pays once it is over: the places by the cards left, each loser paying the
  // winner `stake` per place below first, or all of its `gold` (by seat) when that is less.
  // Before the end nobody pays.
  // Where the house plays them, each loser then pays for the twos and bombs it still holds, and
  // a loser who never played pays more than the last place (CardPayments); an instant winner is
  // paid by each other seat as by a last place. `gold` is what the seats hold now, after the
  // cuts, which the result lists as already paid.
  GameResult Result(const std::vector<int64_t>& gold, int64_t stake) const;
  // Seat `seat` leaves the game being played: it pays every other seat, from `gold`, and the
  // game is over with no winner.
  GameResult Forfeit(int seat, const std::vector<int64_t>& gold, int64_t stake);

 private:
  bool Holds(int seat, int card) const;
  // Hands the turn on from `seat` to the next that has not passed; back at the last to play, a
  // new trick starts.
  void PassTurnOn(int seat);

  // The strongest instant win dealt, searched from the seat that would lead.
  void FindInstantWin(int opener);

  int seats_ = 0;
  HouseRules rules_;
  Phase phase_ = Phase::kNoGame;
  std::vector<bool> played_;
  std::vector<int64_t> purse_;
  int64_t stake_ = 0;
  // What the cuts of the trick's chain have cost so far; a play that is no cut ends the chain.
  int chain_ = 0;
  std::optional<GameResult::Line> lastCut_;
  std::vector<GameResult::Line> cuts_;
  int gamesBegun_ = 0;
  InstantWin instantWin_ = InstantWin::kNone;
  std::vector<std::vector<int>> hands_;
  std::vector<bool> passed_;
  std::optional<Combination> onTable_;
  int lastPlayed_ = -1;
  int turn_ = -1;
  int mustPlay_ = -1;
  int lastWinner_ = -1;
};

}  // namespace SourthCard::Game

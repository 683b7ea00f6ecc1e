#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/Combination.h"
#include "GameLogic/GameResult.h"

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
    kDoesNotBeat,     // the play does not beat what lies on the table
    kMustLead,        // the seat leads the trick, so it cannot pass
  };

  enum class Phase {
    kNoGame,
    kDealt,    // the hands are dealt and nobody has the turn yet
    kPlaying,  // a seat has the turn
    kOver,     // a seat has played its last card
  };

  // A table of `seats` seats, 2 to 4; any other number deals no game.
  explicit CardGame(int seats = kMaxSeats);

  // A new game from `deck`, deck ids in the order they left the shuffled pool: card k goes to
  // seat k % seats, thirteen each. False, with nothing changed, unless the deck is seats x 13
  // distinct deck ids.
  bool Deal(const std::vector<int>& deck);
  // The dealt game starts: the turn goes to the last game's winner, or in the table's first game
  // to the holder of the lowest card dealt (the three of spades at a full table), whose first
  // play must hold it. The seat that leads, or -1 when no game was dealt.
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
  // The seat that played its last card, or -1 while the game is not over.
  int Winner() const { return phase_ == Phase::kOver ? lastWinner_ : -1; }

  // What the game pays once it is over: the places by the cards left, each loser paying the
  // winner `stake` per place below first, or all of its `gold` (by seat) when that is less.
  // Before the end nobody pays.
  GameResult Result(const std::vector<int64_t>& gold, int64_t stake) const;

 private:
  bool Holds(int seat, int card) const;
  // Hands the turn on from `seat` to the next that has not passed; back at the last to play, a
  // new trick starts.
  void PassTurnOn(int seat);

  int seats_ = 0;
  Phase phase_ = Phase::kNoGame;
  std::vector<std::vector<int>> hands_;
  std::vector<bool> passed_;
  std::optional<Combination> onTable_;
  int lastPlayed_ = -1;
  int turn_ = -1;
  int mustPlay_ = -1;
  int lastWinner_ = -1;
};

}  // namespace SourthCard::Game

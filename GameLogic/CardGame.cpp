/*
 * Play moves through the phases in order: Deal fills the hands, Begin picks the leading seat or
 * ends the game on an instant win, and Play and Pass move the turn until a hand is empty. Both ask
 * CheckPlay or CheckPass first, change nothing on a refusal, and otherwise leave the choice of the
 * next seat to PassTurnOn. SetPurses has to come after Deal, because Deal runs Clear, which
 * empties the purses. Result and Forfeit charge a copy of the gold they are given and list the
 * earlier cuts beside it.
 */
#include "GameLogic/CardGame.h"

#include <algorithm>

#include "GameLogic/CardId.h"
#include "GameLogic/CardPayments.h"
#include "GameLogic/PlayRules.h"

namespace SourthCard::Game {

namespace {

bool ValidSeats(int seats) { return seats >= 2 && seats <= CardGame::kMaxSeats; }

}  // namespace

// An unsupported number becomes 0 seats, which leaves the per-seat vectors empty and makes Deal
// refuse. Clear sizes those vectors, so seats_ must be set before it runs.
CardGame::CardGame(int seats, const HouseRules& rules)
    : seats_(ValidSeats(seats) ? seats : 0), rules_(rules) {
  Clear();
}

// Keeps one entry per seat, none negative: a seat missing from `gold` gets 0, and surplus entries
// are ignored.
void CardGame::SetPurses(const std::vector<int64_t>& gold, int64_t stake) {
  purse_.assign(static_cast<size_t>(seats_), 0);
  for (size_t k = 0; k < purse_.size() && k < gold.size(); ++k)
    purse_[k] = std::max<int64_t>(0, gold[k]);
  stake_ = std::max<int64_t>(0, stake);
}

// lastWinner_, gamesBegun_ and the rules are left alone on purpose of the next Begin, which reads
// all three.
void CardGame::Clear() {
  phase_ = Phase::kNoGame;
  hands_.assign(static_cast<size_t>(seats_), {});
  passed_.assign(static_cast<size_t>(seats_), false);
  played_.assign(static_cast<size_t>(seats_), false);
  purse_.assign(static_cast<size_t>(seats_), 0);
  stake_ = 0;
  chain_ = 0;
  lastCut_.reset();
  cuts_.clear();
  instantWin_ = InstantWin::kNone;
  onTable_.reset();
  lastPlayed_ = -1;
  turn_ = -1;
  mustPlay_ = -1;
}

bool CardGame::Deal(const std::vector<int>& deck) {
  if (seats_ == 0 || deck.size() != static_cast<size_t>(seats_ * kCardsEach)) return false;
  // The whole deck is checked before Clear, so a refused deck leaves the current game as it was.
  // Three seats, for example, need 39 distinct ids.
  std::vector<bool> seen(CardId::kDeckSize, false);
  for (int deckId : deck) {
    if (deckId < 0 || deckId >= CardId::kDeckSize || seen[static_cast<size_t>(deckId)])
      return false;
    seen[static_cast<size_t>(deckId)] = true;
  }
  Clear();
  for (size_t k = 0; k < deck.size(); ++k)
    hands_[k % static_cast<size_t>(seats_)].push_back(CardId::GameId(deck[k]));
  // Holds searches by bisection and Begin reads front() as the lowest card, so the hands must be
  // sorted here; later erasures keep the order.
  for (std::vector<int>& hand : hands_) std::sort(hand.begin(), hand.end());
  phase_ = Phase::kDealt;
  return true;
}

int CardGame::Begin() {
  if (phase_ != Phase::kDealt) return -1;
  if (lastWinner_ >= 0 && lastWinner_ < seats_) {
    turn_ = lastWinner_;
    mustPlay_ = -1;
  } else {
    turn_ = 0;
    for (int seat = 1; seat < seats_; ++seat)
      if (Hand(seat).front() < Hand(turn_).front()) turn_ = seat;
    mustPlay_ = Hand(turn_).front();
  }
  // Counted apart from lastWinner_, because a forfeited game has no winner but has still begun.
  const bool firstGame = gamesBegun_++ == 0;
  if (rules_.instantWins) {
    int best = -1;
    // Seats are searched in playing order from the leader: with turn_ 2 at four seats, 2, 3, 0, 1.
    // A lower enum value is the stronger win, and the strict comparison leaves a tie with the seat
    // found first.
    for (int k = 0; k < seats_; ++k) {
      const int seat = (turn_ + k) % seats_;
      const InstantWin win = InstantWins::Find(Hand(seat), firstGame);
      if (win != InstantWin::kNone && (best < 0 || win < instantWin_)) {
        best = seat;
        instantWin_ = win;
      }
    }
    if (best >= 0) {
      phase_ = Phase::kOver;
      lastWinner_ = best;
      turn_ = -1;
      mustPlay_ = -1;
      return -1;
    }
  }
  phase_ = Phase::kPlaying;
  return turn_;
}

bool CardGame::HasPlayed(int seat) const {
  return seat >= 0 && seat < seats_ && played_[static_cast<size_t>(seat)];
}

const std::vector<int>& CardGame::Hand(int seat) const {
  static const std::vector<int> kNone;
  return seat >= 0 && seat < seats_ ? hands_[static_cast<size_t>(seat)] : kNone;
}

bool CardGame::HasPassed(int seat) const {
  return seat >= 0 && seat < seats_ && passed_[static_cast<size_t>(seat)];
}

bool CardGame::Holds(int seat, int card) const {
  const std::vector<int>& hand = Hand(seat);
  return std::binary_search(hand.begin(), hand.end(), card);
}

int CardGame::FewestCardsBesides(int seat) const {
  int fewest = kCardsEach;
  for (int other = 0; other < seats_; ++other)
    if (other != seat) fewest = std::min(fewest, static_cast<int>(Hand(other).size()));
  return fewest;
}

CardGame::Refusal CardGame::CheckPlay(int seat, const std::vector<int>& cards) const {
  if (!IsTurnOf(seat)) return Refusal::kNotYourTurn;
  // Looks at each card by itself, so a card listed twice passes here and is left for Classify to
  // refuse.
  for (int card : cards)
    if (!Holds(seat, card)) return Refusal::kNotHeld;
  const std::optional<Combination> play = PlayRules::Classify(cards);
  if (!play) return Refusal::kNoCombination;
  if (mustPlay_ >= 0 && std::find(cards.begin(), cards.end(), mustPlay_) == cards.end())
    return Refusal::kMustHoldOpener;
  if (onTable_ && !PlayRules::Beats(*play, *onTable_, rules_)) {
    // Only picks the reason for the refusal: a run of three against a run of five differs in count
    // and so is the wrong kind, not a play that is too low.
    const bool sameKind = play->type == onTable_->type && play->count() == onTable_->count();
    return sameKind ? Refusal::kDoesNotBeat : Refusal::kWrongKind;
  }
  return Refusal::kNone;
}

CardGame::Refusal CardGame::Play(int seat, const std::vector<int>& cards) {
  if (const Refusal refusal = CheckPlay(seat, cards); refusal != Refusal::kNone) return refusal;
  std::vector<int>& hand = hands_[static_cast<size_t>(seat)];
  // Each find must hit, since erasing end() is undefined; CheckPlay has to have refused unheld and
  // repeated cards before this.
  for (int card : cards) hand.erase(std::find(hand.begin(), hand.end(), card));
  const std::optional<Combination> play = PlayRules::Classify(cards);
  lastCut_.reset();
  // Settled before onTable_ and lastPlayed_ change, since they still name the play being cut and
  // the seat that pays. If three pairs cut a lone red two, chain_ is 2; if a stronger bomb then
  // cuts those three pairs, 2 more are added and their owner pays 4 stakes.
  if (onTable_ && PlayRules::IsCut(*play, *onTable_) && rules_.penalties) {
    chain_ += CardPayments::CutStakes(*onTable_);
    // A scratch result with no places, sized by seats so that Pay accepts the seat numbers; only
    // its line is kept. With a stake of 0 Pay adds no line, and lastCut_ stays empty.
    GameResult paid = GameResult::Placed(-1, std::vector<int>(static_cast<size_t>(seats_), 0));
    paid.Pay(lastPlayed_, seat, Charge::kCut, 1, chain_, stake_, purse_);
    if (!paid.lines.empty()) {
      lastCut_ = paid.lines.back();
      lastCut_->inPlay = true;
      cuts_.push_back(*lastCut_);
    }
  } else {
    chain_ = 0;
  }
  played_[static_cast<size_t>(seat)] = true;
  onTable_ = play;
  lastPlayed_ = seat;
  mustPlay_ = -1;
  // The turn is not passed on after the last card, so onTable_ keeps the winning play.
  if (hand.empty()) {
    phase_ = Phase::kOver;
    lastWinner_ = seat;
    turn_ = -1;
    return Refusal::kNone;
  }
  PassTurnOn(seat);
  return Refusal::kNone;
}

CardGame::Refusal CardGame::CheckPass(int seat) const {
  if (!IsTurnOf(seat)) return Refusal::kNotYourTurn;
  if (!onTable_) return Refusal::kMustLead;
  return Refusal::kNone;
}

CardGame::Refusal CardGame::Pass(int seat) {
  if (const Refusal refusal = CheckPass(seat); refusal != Refusal::kNone) return refusal;
  passed_[static_cast<size_t>(seat)] = true;
  lastCut_.reset();
  PassTurnOn(seat);
  return Refusal::kNone;
}

// In Play, lastPlayed_ must already be the new seat, or the walk would stop at the seat just
// beaten. Coming back to lastPlayed_ clears the passes and the table together, which gives that
// seat the lead.
void CardGame::PassTurnOn(int seat) {
  int next = seat;
  // The last to play never passes, so the walk ends at the latest back at that seat.
  do next = (next + 1) % seats_;
  while (passed_[static_cast<size_t>(next)] && next != lastPlayed_);
  turn_ = next;
  if (next == lastPlayed_) {
    passed_.assign(passed_.size(), false);
    onTable_.reset();
    lastPlayed_ = -1;
    chain_ = 0;
  }
}

// Before the end Placed gets -1 and gives no order, so only the cards left and the cuts so far are
// returned.
GameResult CardGame::Result(const std::vector<int64_t>& gold, int64_t stake) const {
  std::vector<int> cardsLeft;
  for (const std::vector<int>& hand : hands_) cardsLeft.push_back(static_cast<int>(hand.size()));
  const int winner = Winner();
  GameResult result = GameResult::Placed(winner, cardsLeft);
  for (const GameResult::Line& cut : cuts_) result.AddPaid(cut);
  if (winner < 0) return result;
  // One running purse serves all the charges below, so what a loser pays for its place reduces
  // what it can still pay for its hand.
  std::vector<int64_t> purse(static_cast<size_t>(seats_), 0);
  for (size_t k = 0; k < purse.size() && k < gold.size(); ++k) purse[k] = gold[k];
  result.instantWin = instantWin_;
  if (instantWin_ != InstantWin::kNone) {
    for (size_t place = 2; place <= result.order.size(); ++place)
      result.Pay(result.order[place - 1], winner, Charge::kInstantWin, 1,
                 CardPayments::InstantWinStakes(seats_), stake, purse);
    return result;
  }
  // A loser who never played pays this charge instead of its place: at four seats 2 x 3 = 6
  // stakes, where places cost 1 to 3.
  for (size_t place = 2; place <= result.order.size(); ++place) {
    const int seat = result.order[place - 1];
    if (rules_.penalties && !HasPlayed(seat))
      result.Pay(seat, winner, Charge::kCong, 1, CardPayments::CongStakes(seats_), stake, purse);
    else
      result.Pay(seat, winner, Charge::kPlace, 1,
                 CardPayments::PlaceStakes(static_cast<int>(place)), stake, purse);
  }
  if (!rules_.penalties) return result;
  // Comes on top of the first charge, also for a loser who never played. A red two and a four of a
  // kind left over cost 2 + 3 = 5 stakes.
  for (size_t place = 2; place <= result.order.size(); ++place) {
    const int seat = result.order[place - 1];
    for (const auto& [charge, count] : CardPayments::LeftInHand(Hand(seat)))
      result.Pay(seat, winner, charge, count,
                 static_cast<int64_t>(count) * CardPayments::Stakes(charge), stake, purse);
  }
  return result;
}

GameResult CardGame::Forfeit(int seat, const std::vector<int64_t>& gold, int64_t stake) {
  GameResult result = GameResult::Placed(-1, std::vector<int>(static_cast<size_t>(seats_), 0));
  for (size_t k = 0; k < hands_.size(); ++k)
    result.cardsLeft[k] = static_cast<int>(hands_[k].size());
  for (const GameResult::Line& cut : cuts_) result.AddPaid(cut);
  const bool playing = phase_ == Phase::kDealt || phase_ == Phase::kPlaying;
  if (playing && seat >= 0 && seat < seats_) {
    std::vector<int64_t> purse(static_cast<size_t>(seats_), 0);
    for (size_t k = 0; k < purse.size() && k < gold.size(); ++k) purse[k] = gold[k];
    // Seats are paid in order after the leaver, so a short purse runs out on the later ones: 25
    // gold at a stake of 10 pays 10, 10 and 5.
    for (int k = 1; k < seats_; ++k)
      result.Pay(seat, (seat + k) % seats_, Charge::kLeft, 1, CardPayments::kLeavePerSeat, stake,
                 purse);
  }
  // Must follow the payments, as it wipes the hands, cuts and phase they are built from.
  Clear();
  return result;
}

}  // namespace SourthCard::Game

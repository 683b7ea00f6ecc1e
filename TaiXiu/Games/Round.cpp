#include "TaiXiu/Games/Round.h"

#include <algorithm>

#include "GameCore/Util/Saturating.h"

namespace TaiXiu::Game {

namespace {
using ::Core::Util::Saturating;

bool OnBoard(int door) { return door >= 0 && door < DoorUtil::kDoorCount; }
}  // namespace

void Round::Clear() {
  for (SeatBets& door : bets_) door.clear();
  seal_.reset();
  dice_ = {};
  winning_.clear();
  phase_ = Phase::Waiting;
}

void Round::OpenBets() {
  if (!left_) phase_ = Phase::Betting;
}

void Round::CloseBets() {
  if (phase_ == Phase::Betting) phase_ = Phase::Closed;
}

void Round::Leave() {
  left_ = true;
  CloseBets();
}

void Round::SetPurse(int seat, Purse* purse) {
  if (purse)
    purses_[seat] = purse;
  else
    purses_.erase(seat);
}

Round::Purse* Round::PurseOf(int seat) const {
  const auto it = purses_.find(seat);
  return it == purses_.end() ? nullptr : it->second;
}

bool Round::PlaceBet(int door, int seat, int64_t gold) {
  if (!OnBoard(door) || gold <= 0) return false;
  if (Purse* purse = PurseOf(seat); purse && !purse->TakeStake(gold)) return false;
  int64_t& bet = bets_[static_cast<size_t>(door)][seat];
  bet = Saturating::Add(bet, gold);
  return true;
}

bool Round::TakeBet(int door, int seat, int64_t gold) {
  if (!OnBoard(door) || gold <= 0) return false;
  SeatBets& bets = bets_[static_cast<size_t>(door)];
  const auto it = bets.find(seat);
  if (it == bets.end() || it->second < gold) return false;
  it->second -= gold;
  if (it->second == 0) bets.erase(it);
  if (Purse* purse = PurseOf(seat)) purse->GiveBackStake(gold);
  return true;
}

int64_t Round::BetOf(int door, int seat) const {
  if (!OnBoard(door)) return 0;
  const SeatBets& bets = bets_[static_cast<size_t>(door)];
  const auto it = bets.find(seat);
  return it == bets.end() ? 0 : it->second;
}

const Round::SeatBets& Round::BetsOn(int door) const {
  // Static because the caller gets a reference, which must outlive this call.
  static const SeatBets kNone;
  return OnBoard(door) ? bets_[static_cast<size_t>(door)] : kNone;
}

int64_t Round::DoorTotal(int door) const {
  int64_t total = 0;
  for (const auto& [seat, bet] : BetsOn(door)) total = Saturating::Add(total, bet);
  return total;
}

int64_t Round::StakesOf(int seat) const {
  int64_t stakes = 0;
  for (int door = 0; door < DoorUtil::kDoorCount; ++door)
    stakes = Saturating::Add(stakes, BetOf(door, seat));
  return stakes;
}

void Round::SetDice(int value1, int value2, int value3) {
  dice_ = {value1, value2, value3};
  winning_.clear();
  if (phase_ == Phase::Revealed) phase_ = Phase::Closed;
}

void Round::DrawDice() {
  if (!seal_) return;
  const std::array<int, 3> faces = seal_->Dice();
  SetDice(faces[0], faces[1], faces[2]);
}

const std::vector<int>& Round::Reveal() {
  winning_ = DoorUtil::CalculationResults(dice_[0], dice_[1], dice_[2]);
  if (phase_ != Phase::Settled) phase_ = Phase::Revealed;
  return winning_;
}

bool Round::Wins(int door) const {
  return std::find(winning_.begin(), winning_.end(), door) != winning_.end();
}

std::map<int, int64_t> Round::Settle(int seatCount) {
  if (phase_ != Phase::Revealed) return {};
  phase_ = Phase::Settled;
  auto amounts =
      DoorUtil::SendResult(winning_, std::vector<SeatBets>(bets_.begin(), bets_.end()), seatCount);
  for (const auto& [seat, amount] : amounts)
    if (Purse* purse = PurseOf(seat)) purse->Settled(amount);
  return amounts;
}

}  // namespace TaiXiu::Game

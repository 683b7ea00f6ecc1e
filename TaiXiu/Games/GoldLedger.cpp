#include "TaiXiu/Games/GoldLedger.h"

#include <algorithm>

#include "GameCore/Util/Saturating.h"
#include "Protocol/LoginResult.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"

namespace TaiXiu::Game {

namespace {
using ::Core::Util::Saturating;

// Limits the stored texts only: violations_ goes on counting past it.
constexpr size_t kMaxProblems = 20;
}  // namespace

GoldLedger::GoldLedger(GameTaiXiu* game) : game_(game) {
  onGameStart_ = game_->_callbackGameStart.Subscribe([this] { OnGameStart(); });
  onSettled_ = game_->_callbackSettled.Subscribe(
      [this](const std::map<int, int64_t>& amounts) { OnSettled(amounts); });
  OnGameStart();
}

// A place without a seat keeps 0 in both lists, so that indexes still match the seat numbers.
void GoldLedger::OnGameStart() {
  const size_t n = game_->listPlayer.size();
  base_.assign(n, 0);
  joins_.assign(n, 0);
  for (size_t k = 0; k < n; ++k)
    if (PlayerTaiXiu* seat = game_->Seat(static_cast<int>(k))) {
      base_[k] = seat->Gold();
      joins_[k] = seat->joinCount;
    }
}

void GoldLedger::Poll() {
  for (size_t k = 0; k < base_.size(); ++k) {
    PlayerTaiXiu* seat = game_->Seat(static_cast<int>(k));
    if (!seat || seat->joinCount == joins_[k]) continue;
    // A new computer player: its account starts with the gold it sat down with.
    joins_[k] = seat->joinCount;
    // Stakes already on the board have left the newcomer's gold, so they are added back: with 900
    // in hand and 100 staked the base is 1000, and settling subtracts the 100 again.
    base_[k] = Saturating::Add(seat->Gold(), StakesOf(static_cast<int>(k)));
  }
}

int64_t GoldLedger::StakesOf(int seat) const { return game_->round().StakesOf(seat); }

void GoldLedger::Report(std::string problem) {
  ++violations_;
  if (problems_.size() < kMaxProblems) problems_.push_back(std::move(problem));
}

void GoldLedger::OnSettled(const std::map<int, int64_t>& amounts) {
  ++games_;
  const Round& round = game_->round();
  const auto& dice = round.Dice();
  const std::vector<int> winning = DoorUtil::CalculationResults(dice[0], dice[1], dice[2]);
  const auto wins = [&winning](int door) {
    return std::find(winning.begin(), winning.end(), door) != winning.end();
  };
  const std::string game = "game " + std::to_string(games_) + ": ";
  if (winning != round.WinningDoors()) Report(game + "winning doors differ from the dice");
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) {
    int64_t gameStakes = 0;
    DoorTotals& totals = doors_[static_cast<size_t>(d)];
    for (const auto& [seat, bet] : round.BetsOn(d)) {
      gameStakes = Saturating::Add(gameStakes, bet);
      totals.bets += 1;
      if (wins(d)) totals.payouts = Saturating::Add(totals.payouts, DoorUtil::Payout(d, bet));
    }
    totals.stakes = Saturating::Add(totals.stakes, gameStakes);
    totals.gameStakeSquares += static_cast<double>(gameStakes) * static_cast<double>(gameStakes);
  }
  for (size_t k = 0; k < base_.size(); ++k) {
    PlayerTaiXiu* seat = game_->Seat(static_cast<int>(k));
    if (!seat) continue;
    int64_t stakes = 0;
    int64_t payouts = 0;
    int64_t lost = 0;
    for (int d = 0; d < DoorUtil::kDoorCount; ++d) {
      const int64_t bet = round.BetOf(d, static_cast<int>(k));
      if (bet == 0) continue;
      stakes = Saturating::Add(stakes, bet);
      if (wins(d))
        payouts = Saturating::Add(payouts, DoorUtil::Payout(d, bet));
      else
        lost = Saturating::Add(lost, bet);
    }
    // The settlement's amount: the payouts of the winning doors, or minus the stakes when every
    // bet lost. Only the payouts reach the gold: the stakes left it when they were placed.
    const int64_t amount = payouts > 0 ? payouts : -lost;
    const int64_t paid = std::max<int64_t>(amount, 0);
    paid_ = Saturating::Add(paid_, paid);
    const std::string who = game + "seat " + std::to_string(k) + ": ";
    int64_t expected = Saturating::Add(Saturating::Add(base_[k], -stakes), paid);
    // The human seat's gold is the profile's, which stops at its cap.
    if (k == 0) expected = std::min(expected, Protocol::LoginResult::kMaxGold);
    if (seat->Gold() != expected)
      Report(who + "gold " + std::to_string(seat->Gold()) + ", expected " +
             std::to_string(base_[k]) + " - " + std::to_string(stakes) + " + " +
             std::to_string(paid));
    if (seat->Gold() < 0) Report(who + "gold below 0");
    if (k == 0 && Protocol::LoginResult::gold() != expected)
      Report(who + "the profile's gold " + std::to_string(Protocol::LoginResult::gold()) +
             " is not the seat's " + std::to_string(expected));
    auto it = amounts.find(static_cast<int>(k));
    if (stakes > 0 && it == amounts.end()) Report(who + "bet but was not settled");
    if (stakes == 0 && it != amounts.end()) Report(who + "settled without a bet");
    if (it != amounts.end() && it->second != amount)
      Report(who + "settled " + std::to_string(it->second) + ", expected " +
             std::to_string(amount));
  }
}

}  // namespace TaiXiu::Game

#include "TaiXiu/Games/GoldLedger.h"

#include <algorithm>

#include "Protocol/LoginResult.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Object/DoorBet.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"

namespace TaiXiu::Game {

namespace {
constexpr size_t kMaxProblems = 20;
}

GoldLedger::GoldLedger(GameTaiXiu* game) : game_(game) {
  game_->_callbackGameStart = [this] { OnGameStart(); };
  game_->_callbackSettled = [this](const std::map<int, int64_t>& amounts) { OnSettled(amounts); };
  OnGameStart();
}

void GoldLedger::OnGameStart() {
  const size_t n = game_->listPlayer.size();
  base_.assign(n, 0);
  joins_.assign(n, 0);
  for (size_t k = 0; k < n; ++k)
    if (PlayerTaiXiu* seat = game_->Seat(static_cast<int>(k))) {
      base_[k] = seat->gold;
      joins_[k] = seat->joinCount;
    }
}

void GoldLedger::Poll() {
  for (size_t k = 0; k < base_.size(); ++k) {
    PlayerTaiXiu* seat = game_->Seat(static_cast<int>(k));
    if (!seat || seat->joinCount == joins_[k]) continue;
    // A new computer player: its account starts with the gold it sat down with.
    joins_[k] = seat->joinCount;
    base_[k] = seat->gold + StakesOf(static_cast<int>(k));
  }
}

int64_t GoldLedger::StakesOf(int seat) const {
  int64_t stakes = 0;
  for (size_t d = 0; d < game_->arrDoorBet.size(); ++d)
    if (DoorBet* door = game_->Door(static_cast<int>(d))) stakes += door->GetGoldUserBet(seat);
  return stakes;
}

void GoldLedger::Report(std::string problem) {
  ++violations_;
  if (problems_.size() < kMaxProblems) problems_.push_back(std::move(problem));
}

void GoldLedger::OnSettled(const std::map<int, int64_t>& amounts) {
  ++games_;
  const std::vector<int> winning =
      DoorUtil::CalculationResults(game_->result1, game_->result2, game_->result3);
  const std::string game = "game " + std::to_string(games_) + ": ";
  if (winning != game_->listResultsOfTheDoor) Report(game + "winning doors differ from the dice");
  for (size_t d = 0; d < game_->arrDoorBet.size() && d < doors_.size(); ++d) {
    DoorBet* door = game_->Door(static_cast<int>(d));
    if (!door) continue;
    const bool wins =
        std::find(winning.begin(), winning.end(), static_cast<int>(d)) != winning.end();
    int64_t gameStakes = 0;
    for (const auto& [seat, bet] : door->listValueBet) {
      gameStakes += bet;
      doors_[d].bets += 1;
      if (wins) doors_[d].payouts += DoorUtil::Payout(static_cast<int>(d), bet);
    }
    doors_[d].stakes += gameStakes;
    doors_[d].gameStakeSquares += static_cast<double>(gameStakes) * static_cast<double>(gameStakes);
  }
  for (size_t k = 0; k < base_.size(); ++k) {
    PlayerTaiXiu* seat = game_->Seat(static_cast<int>(k));
    if (!seat) continue;
    int64_t stakes = 0;
    int64_t payouts = 0;
    int64_t lost = 0;
    for (size_t d = 0; d < game_->arrDoorBet.size(); ++d) {
      DoorBet* door = game_->Door(static_cast<int>(d));
      const int64_t bet = door ? door->GetGoldUserBet(static_cast<int>(k)) : 0;
      if (bet == 0) continue;
      stakes += bet;
      if (std::find(winning.begin(), winning.end(), static_cast<int>(d)) != winning.end())
        payouts += DoorUtil::Payout(static_cast<int>(d), bet);
      else
        lost += bet;
    }
    // The settlement's amount: the payouts of the winning doors, or minus the stakes when every
    // bet lost. Only the payouts reach the gold: the stakes left it when they were placed.
    const int64_t amount = payouts > 0 ? payouts : -lost;
    const int64_t paid = std::max<int64_t>(amount, 0);
    paid_ += paid;
    const std::string who = game + "seat " + std::to_string(k) + ": ";
    const int64_t expected = base_[k] - stakes + paid;
    if (seat->gold != expected)
      Report(who + "gold " + std::to_string(seat->gold) + ", expected " + std::to_string(base_[k]) +
             " - " + std::to_string(stakes) + " + " + std::to_string(paid));
    if (seat->gold < 0) Report(who + "gold below 0");
    if (k == 0 && seat->gold != Protocol::LoginResult::gold)
      Report(who + "gold differs from the profile's " +
             std::to_string(Protocol::LoginResult::gold));
    auto it = amounts.find(static_cast<int>(k));
    if (stakes > 0 && it == amounts.end()) Report(who + "bet but was not settled");
    if (stakes == 0 && it != amounts.end()) Report(who + "settled without a bet");
    if (it != amounts.end() && it->second != amount)
      Report(who + "settled " + std::to_string(it->second) + ", expected " +
             std::to_string(amount));
  }
}

}  // namespace TaiXiu::Game

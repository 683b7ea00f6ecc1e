/*
 * Counts down a random wait while betting is open and, when it runs out, chooses a chip within a
 * share of the seat's gold, then clicks a random door. The chip must be selected before the door
 * is clicked, since the click carries no amount. Closed betting resets the wait to its minimum.
 */
#include "TaiXiu/Player/BotTaiXiu.h"

#include <limits>

#include "BrivaneCore/Config/GameStatic.h"
#include "TaiXiu/Chips/AllButtonChips.h"
#include "TaiXiu/Object/DoorBet.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "platform/Node.h"
#include "platform/Random.h"

namespace TaiXiu::Game {

using Brivane::Config::GameStatic;
using Chips::AllButtonChips;

void BotTaiXiu::Start() {
  // A generator of its own, seeded once from the engine's, so that a run can be repeated.
  random_.seed(static_cast<uint64_t>(platform::Random::Range(0, 1 << 30)));
}

void BotTaiXiu::Update(float dt) {
  if (!GameStatic::isStartGame()) {
    wait_ = minWait;
    return;
  }
  wait_ -= dt;
  // A long frame can owe several bets, and adding to the wait keeps the overshoot: 0.1 left and a
  // 0.5 frame give -0.4, so a new wait of 1 ends 0.6 later.
  while (wait_ <= 0) {
    PlaceOneBet();
    wait_ += std::uniform_real_distribution<float>(minWait, maxWait)(random_);
  }
}

std::optional<double> BotTaiXiu::UpdateDue(double now) const {
  if (!GameStatic::isStartGame()) return std::numeric_limits<double>::infinity();
  return now + static_cast<double>(wait_);
}

void BotTaiXiu::PlaceOneBet() {
  if (!seat || doors.empty()) return;
  const auto limit = static_cast<int64_t>(static_cast<float>(seat->Gold()) * stakeShare);
  int top = -1;
  // With 50 gold and a share of 0.1 the limit is 5, raised to 10 so that a chip of 10 still
  // qualifies. Drawing from 0 to top relies on values that rise with the index.
  for (int i = 0; i < 6; ++i)
    if (AllButtonChips::kValues[static_cast<size_t>(i)] <= std::max<int64_t>(limit, 10) &&
        AllButtonChips::kValues[static_cast<size_t>(i)] <= seat->Gold())
      top = i;
  if (top < 0) return;
  const int chip = std::uniform_int_distribution<int>(0, top)(random_);
  if (chips) {
    using Handler = void (AllButtonChips::*)();
    // Must list the handlers in the order of kValues, as chip indexes both.
    constexpr Handler handlers[6] = {
        &AllButtonChips::OnChips10Click,   &AllButtonChips::OnChips100Click,
        &AllButtonChips::OnChips1KClick,   &AllButtonChips::OnChips5KClick,
        &AllButtonChips::OnChips500KClick, &AllButtonChips::OnChips1MClick};
    (chips->*handlers[chip])();
  } else {
    GameStatic::goldMeBet() = AllButtonChips::kValues[static_cast<size_t>(chip)];
    GameStatic::chipNameMeBet() = AllButtonChips::kNames[static_cast<size_t>(chip)];
  }
  const auto door = std::uniform_int_distribution<size_t>(0, doors.size() - 1)(random_);
  if (auto* bet = doors[door]->GetComponent<DoorBet>()) bet->OnClick();
}

}  // namespace TaiXiu::Game

#pragma once

#include <optional>
#include <random>
#include <vector>

#include "platform/Component.h"

namespace platform {
class Node;
}

namespace TaiXiu::Chips {
class AllButtonChips;
}

namespace TaiXiu::Game {

class PlayerTaiXiu;

// Plays the human seat for demonstrations and the simulator: during the betting window it
// picks a chip on the selector and taps a door, every second or so, as a player would.
class BotTaiXiu : public platform::Component {
 public:
  Chips::AllButtonChips* chips = nullptr;
  std::vector<platform::Node*> doors;
  PlayerTaiXiu* seat = nullptr;
  // The bot keeps most of its gold back: no chip above this share of it.
  float stakeShare = 0.1f;
  float minWait = 0.4f;
  float maxWait = 1.2f;

  void Start() override;
  void Update(float dt) override;
  // While bets are open, when its wait for the next bet runs out; while they are closed it only
  // starts its wait again, which any later frame does as well.
  std::optional<double> UpdateDue(double now) const override;

 private:
  void PlaceOneBet();
  std::mt19937_64 random_;
  float wait_ = 0;
};

}  // namespace TaiXiu::Game

#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "TaiXiu/Fair/DiceSeal.h"

namespace TaiXiu::Game {

// The newest revealed games of this visit with their secrets, for the player to check: each the
// game's number in the visit, its seal and the dice the table showed.
class SealedGames {
 public:
  static constexpr size_t kKept = 12;

  struct Game {
    int64_t number = 0;
    DiceSeal seal;
    std::array<int, 3> dice{};
  };

  void Add(const DiceSeal& seal, const std::array<int, 3>& dice);
  // Newest first.
  const std::deque<Game>& games() const { return games_; }
  int64_t count() const { return count_; }

 private:
  std::deque<Game> games_;
  int64_t count_ = 0;
};

}  // namespace TaiXiu::Game

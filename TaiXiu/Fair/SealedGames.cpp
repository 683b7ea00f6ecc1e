#include "TaiXiu/Fair/SealedGames.h"

namespace TaiXiu::Game {

void SealedGames::Add(const DiceSeal& seal, const std::array<int, 3>& dice) {
  games_.push_front({++count_, seal, dice});
  if (games_.size() > kKept) games_.pop_back();
}

}  // namespace TaiXiu::Game

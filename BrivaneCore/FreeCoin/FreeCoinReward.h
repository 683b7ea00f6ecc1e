#pragma once

#include <cstdint>
#include <string>

namespace Brivane::Core::FreeCoin {

// What a video watched to its end pays, and how the player is told. Main thread only.
class FreeCoinReward {
 public:
  static constexpr int64_t kGold = 2000;

  // The text of "kick_advertisement" with every "10" in it read as the amount paid.
  static std::string RewardText();
  // Tells the player in a notice, adds the gold, shows it on the current screen and saves the
  // profile at once. With no screen that shows notices the gold is still added and saved.
  static void Credit(bool isCloseParent);
  // The notice that no video is ready.
  static void NotReady(bool isCloseParent);
};

}  // namespace Brivane::Core::FreeCoin

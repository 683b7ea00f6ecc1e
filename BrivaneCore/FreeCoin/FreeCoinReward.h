#pragma once

#include <cstdint>
#include <string>

namespace Brivane::Core::FreeCoin {

// The one way a reward reaches the player's gold (free gold, the gift, the wheel, missions, the
// card table's winnings), and what a video watched to its end pays. Main thread only.
class FreeCoinReward {
 public:
  static constexpr int64_t kGold = 2000;

  // Adds `amount` to the profile and saves it at once, before anything is shown: a reward is the
  // player's from the moment it is earned. Returns what was added, which stops at the profile's
  // cap; a negative amount adds nothing. A profile not loaded yet is not saved.
  static int64_t Store(int64_t amount);
  // Shows the profile's gold on the current screen, if there is one.
  static void ShowGold();

  // The text of "kick_advertisement" with every "10" in it read as the amount paid.
  static std::string RewardText();
  // A video's reward: stores kGold, tells the player in a notice and shows the gold on the current
  // screen. With no screen that shows notices the gold is still added and saved.
  static void Credit(bool isCloseParent);
  // The two halves of Credit for a video that says when it is watched and later when it closes:
  // kGold stored and shown at the watched moment, the notice once the video has gone.
  static void StoreVideoReward();
  static void TellVideoReward(bool isCloseParent);
  // The notice that no video is ready.
  static void NotReady(bool isCloseParent);
};

}  // namespace Brivane::Core::FreeCoin

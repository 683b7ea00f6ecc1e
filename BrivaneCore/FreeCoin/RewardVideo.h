#pragma once

namespace Brivane::Core::FreeCoin {

// The Android plug-in's rewarded video, reached through the current activity.
class RewardVideo {
 public:
  // Hands the plug-in a new callback object. A failure of the call propagates (after the
  // activity's handle is let go) and leaves no callback registered.
  static void ConfigRewardVideo();
  static void Show();
};

}  // namespace Brivane::Core::FreeCoin

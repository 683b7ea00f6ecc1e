#pragma once

namespace Brivane::Core::FreeCoin {

// The plug-in's second video source, reached through the current activity. Nothing in the game
// calls it yet.
class VungleControl {
 public:
  static void Create();
  static bool IsReady();
  static void show();
};

}  // namespace Brivane::Core::FreeCoin

#pragma once

#include "Protocol/Namespace.h"

namespace Brivane::Protocol {

// The start-up screen's profile step.
class PlayerProfile {
 public:
  // Loads the profile of player 0, or makes and saves a new one when no name is stored
  // (LoginResult::LoadOrCreate). Returns true when it made one.
  static bool CreateIfMissing();
};

}  // namespace Brivane::Protocol

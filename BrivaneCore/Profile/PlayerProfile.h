#pragma once

namespace Brivane::Core::Profile {

// Making the human player's profile on the first start.
class PlayerProfile {
 public:
  // Loads the profile of `playerIndex`; when no name is stored, makes a new player ("Player"
  // and four digits, a random avatar, 5000 gold) and saves it. A stored name that cannot be
  // read is replaced the same way, but the stored gold stays. True when it made a name.
  static bool LoadOrCreate(int playerIndex);
  // The start-up screen's profile step: LoadOrCreate(0).
  static bool CreateIfMissing() { return LoadOrCreate(0); }
};

}  // namespace Brivane::Core::Profile

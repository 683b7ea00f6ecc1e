#pragma once

namespace Brivane::Core::Profile {

// Making the human player's profile on the first start.
class PlayerProfile {
 public:
  // Loads the profile of `playerIndex`; when no part of it is stored, makes a new player
  // ("Player" and four digits, a random avatar, 5000 gold) and saves it. A stored profile whose
  // name cannot be read, nor that saved before it, gets a new name the same way and is saved,
  // keeping the stored gold; one whose avatar cannot be read gets a random avatar. True when it
  // made a name.
  static bool LoadOrCreate(int playerIndex);
  // The start-up screen's profile step: LoadOrCreate(0).
  static bool CreateIfMissing() { return LoadOrCreate(0); }
};

}  // namespace Brivane::Core::Profile

#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Brivane::Core::Profile {

// Names and avatars that computer players (and a new profile's avatar) are drawn from.
class PlayerInfoConfig {
 public:
  static inline const std::array<std::string, 30> PlayerListName{
      "kelvoz31", "duvaroth52", "pimzelo", "torquil", "ambrelix", "zorvik",  "lumexa",   "feyrandi",
      "ZoDiVuru", "ZuVidOdEr",  "Akira",   "Isora",   "Kiyoshi",  "Tadashi", "Taijutsu", "Manyura",
      "Sumalee",  "Freya",      "Solomon", "Wilfred", "Douglas",  "Maximus", "Vincent",  "Ryder",
      "Marcus",   "Rita",       "Ebisu",   "Dosu",    "Hyuga",    "Haro"};
  // The drawn name, or when another seat has it, the next one of the list that no seat has: two
  // players of one name at a table read as a fault. Draws nothing more, so a seeded table keeps
  // its other draws.
  static std::string FreeName(size_t drawn, const std::vector<std::string>& taken) {
    for (size_t step = 0; step < PlayerListName.size(); ++step) {
      const std::string& name = PlayerListName[(drawn + step) % PlayerListName.size()];
      if (std::find(taken.begin(), taken.end(), name) == taken.end()) return name;
    }
    return PlayerListName[drawn % PlayerListName.size()];
  }
  // Avatar sprites of the "GUI" sheet.
  static inline const std::array<std::string, 6> PlayerListAvatar{"GUI_6", "GUI_7",  "GUI_8",
                                                                  "GUI_9", "GUI_10", "GUI_11"};
};

}  // namespace Brivane::Core::Profile

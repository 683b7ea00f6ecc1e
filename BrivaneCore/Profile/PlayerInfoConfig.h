#pragma once

#include <array>
#include <string>

namespace Brivane::Core::Profile {

// Names and avatars that computer players (and a new profile's avatar) are drawn from.
class PlayerInfoConfig {
 public:
  static inline const std::array<std::string, 30> PlayerListName{
      "kelvoz31", "duvaroth52", "pimzelo", "torquil", "ambrelix", "zorvik",  "lumexa",   "feyrandi",
      "ZoDiVuru", "ZuVidOdEr",  "Akira",   "Isora",   "Kiyoshi",  "Tadashi", "Taijutsu", "Manyura",
      "Sumalee",  "Freya",      "Solomon", "Wilfred", "Douglas",  "Maximus", "Vincent",  "Ryder",
      "Marcus",   "Rita",       "Ebisu",   "Dosu",    "Hyuga",    "Haro"};
  // Avatar sprites of the "GUI" sheet.
  static inline const std::array<std::string, 6> PlayerListAvatar{"GUI_6", "GUI_7",  "GUI_8",
                                                                  "GUI_9", "GUI_10", "GUI_11"};
};

}  // namespace Brivane::Core::Profile

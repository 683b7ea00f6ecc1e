#pragma once

#include <string_view>

namespace Core::Model {

// The sound and music switches in the preference store, stored as "True"/"False". Anything
// that is not a boolean word reads as on, so a damaged store never silences the game.
class DataManager {
 public:
  static constexpr std::string_view KEY_SOUND = "SOUND";
  static constexpr std::string_view KEY_MUSIC = "MUSIC";

  // Each save is flushed to storage at once.
  static void SaveSound(bool isSound);
  static bool IsSound();
  static void SaveMusic(bool isMusic);
  static bool GetMusic();

  // "true"/"false" in any letter case, white space around allowed; anything else is on.
  static bool ParseSwitch(std::string_view text);
};

}  // namespace Core::Model

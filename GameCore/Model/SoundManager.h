#pragma once

#include "platform/RunState.h"

namespace platform {
class AudioSource;
}

namespace Core::Model {

// The one gate every sound effect goes through.
class SoundManager {
 public:
  struct State {
    bool isSound = true;
  };

  // Effects may play: follows the stored switch, and is off while a screen change loads.
  static bool& isSound() { return platform::RunState::Current().Get<State>().isSound; }

  // Starts `audio` from its beginning unless sound is off or it is still playing, so a quick
  // second tap does not restart a click.
  static void PlaySound(platform::AudioSource* audio);
};

}  // namespace Core::Model

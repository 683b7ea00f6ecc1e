#pragma once

#include "platform/Component.h"
#include "platform/RunState.h"

namespace platform {
class AudioSource;
}

namespace Core::Model {

// Holds the common click sound of a screen.
class AudioManager : public platform::Component {
 public:
  // The last one created.
  static AudioManager*& Instance() {
    return platform::RunState::Current().Instance<AudioManager>();
  }

  platform::AudioSource* audioClick = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // Plays the click if asked to and it is not already playing.
  void ClickPlay(bool isPlay);
};

}  // namespace Core::Model

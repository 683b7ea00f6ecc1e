#pragma once

#include "platform/Component.h"
#include "platform/RunState.h"

namespace platform {
class AudioSource;
}

namespace Core::Model {

// The one music player of the app. The first one created survives every screen change; a later
// screen that carries its own copy removes it at once, so the music never restarts or doubles.
class BackgroundMusic : public platform::Component {
 public:
  static BackgroundMusic*& Instance() {
    return platform::RunState::Current().Instance<BackgroundMusic>();
  }

  // The music source; the node's own AudioSource when not set.
  platform::AudioSource* audio = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Mutes the music when `isSound` is false, unmutes it when true.
  void OnOffMusic(bool isSound);

 private:
  bool duplicate_ = false;
};

}  // namespace Core::Model

#pragma once

#include "platform/Component.h"

namespace platform {

struct AudioClip;

// Plays a clip. A music source plays on the one music stream that outlives screens.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1;
  bool loop = false;
  bool music = false;
  bool playOnAwake = false;

  void Start() override;
  void OnDestroy() override;
  void Play();
  void Stop();
  bool isPlaying() const;
  bool mute() const { return mute_; }
  void SetMute(bool mute);

 private:
  float EffectiveVolume() const { return mute_ ? 0.f : volume; }
  int voice_ = 0;
  bool mute_ = false;
};

}  // namespace platform

#pragma once

#include <map>

#include "platform/Audio.h"

namespace platform {

// Silent sound that keeps time: a voice plays for its clip's length on the engine's clock,
// so that "is it still playing?" has the same answer as with real sound.
class NullAudio : public AudioBackend {
 public:
  int Play(const AudioClip& clip, float volume, bool loop) override;
  bool IsPlaying(int voice) override;
  void Stop(int voice) override { voices_.erase(voice); }
  void SetVolume(int voice, float volume) override;
  void PlayMusic(const AudioClip& clip, float volume) override;
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  bool MusicPlaying() override { return musicPlaying_; }
  void StopMusic() override { musicPlaying_ = false; }
  void Update(double now) override { now_ = now; }

  int playCount() const { return plays_; }
  float musicVolume() const { return musicVolume_; }
  float VolumeOf(int voice) const;

 private:
  struct Voice {
    double endsAt;
    float volume;
  };
  std::map<int, Voice> voices_;
  int nextVoice_ = 1;
  int plays_ = 0;
  double now_ = 0;
  bool musicPlaying_ = false;
  float musicVolume_ = 1;
};

}  // namespace platform

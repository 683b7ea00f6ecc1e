#pragma once

namespace platform {

struct AudioClip;

// Plays sounds. Voices are small integers; 0 is no voice.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual bool IsPlaying(int voice) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // One music stream, kept across screens.
  virtual void PlayMusic(const AudioClip& clip, float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool MusicPlaying() = 0;
  virtual void StopMusic() = 0;
  // Called once per frame with the engine's clock.
  virtual void Update(double /*now*/) {}
  virtual void Preload(const AudioClip& /*clip*/) {}
};

}  // namespace platform

#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Audio.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// Sound through SDL_mixer: effects on mixer channels, and one music stream that keeps playing
// across screens. A voice is a number that stays unique for the run; a voice whose sound has
// ended (the mixer reports each finished channel) or was stopped is no longer playing, even
// when its channel has been given to another sound since.
class SdlAudio : public AudioBackend {
  struct Opened {
    explicit Opened() = default;
  };

 public:
  static constexpr int kMostChannels = 64;

  // Opens the sound device. Without one, logs a single line and returns silent sound that still
  // keeps the clips' lengths, so the game behaves the same.
  static std::unique_ptr<AudioBackend> Open();
  // Only Open() can make the proof that the device is open.
  explicit SdlAudio(Opened);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  int Play(const AudioClip& clip, float volume, bool loop) override;
  bool IsPlaying(int voice) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void PlayMusic(const AudioClip& clip, float volume) override;
  void SetMusicVolume(float volume) override;
  bool MusicPlaying() override;
  void StopMusic() override;
  void Preload(const AudioClip& clip) override;

  int channelCount() const { return allocated_; }

 private:
  struct Channel {
    int voice = 0;  // the voice last started here
    std::atomic<bool> finished{true};
  };

  Mix_Chunk* Chunk(const AudioClip& clip);
  int FreeChannel();
  int ChannelOf(int voice) const;
  static void ChannelFinished(int channel);

  static std::atomic<SdlAudio*> current_;
  // Fixed storage: the mixer's thread reads it while the main thread adds channels.
  std::array<Channel, kMostChannels> channels_;
  int allocated_ = 0;
  std::map<int, int> voices_;  // voice -> channel
  int nextVoice_ = 1;
  std::mutex chunkMutex_;
  std::map<std::string, ChunkPtr> chunks_;
  std::map<std::string, MusicPtr> music_;
  std::string musicFile_;
};

}  // namespace platform::sdl

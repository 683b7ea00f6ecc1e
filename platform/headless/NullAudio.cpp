/*
 * Keeps time for silent voices by storing when each one ends and comparing that with the engine's
 * clock when asked. A voice that has ended stays in the map until Stop erases it.
 */
#include "platform/headless/NullAudio.h"

#include <limits>

#include "platform/Engine.h"
#include "platform/Resources.h"

namespace platform {

int NullAudio::Play(const AudioClip& clip, float volume, bool loop) {
  // The engine's clock is read at the call, so a sound started this frame plays at once.
  if (Engine* e = Engine::TryCurrent()) now_ = e->time();
  // A clip without a length lasts 0.25 seconds: started at 10, it no longer plays at exactly
  // 10.25.
  const double length = clip.length > 0 ? clip.length : 0.25;
  const int voice = nextVoice_++;
  // A looping voice never reaches its end time, so only Stop ends it.
  voices_[voice] = {loop ? std::numeric_limits<double>::infinity() : now_ + length, volume};
  ++plays_;
  return voice;
}

bool NullAudio::IsPlaying(int voice) {
  if (Engine* e = Engine::TryCurrent()) now_ = e->time();
  auto it = voices_.find(voice);
  return it != voices_.end() && now_ < it->second.endsAt;
}

void NullAudio::SetVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float NullAudio::VolumeOf(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.f : it->second.volume;
}

void NullAudio::PlayMusic(const AudioClip&, float volume) {
  musicPlaying_ = true;
  musicVolume_ = volume;
  ++plays_;
}

}  // namespace platform

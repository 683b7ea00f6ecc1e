/*
 * Routes a clip either to the app's one music stream or to an effect voice, whose number is kept
 * in voice_ with 0 for none. The audio engine is given a volume only in Play and SetMute, so
 * writing the volume field does not by itself reach a sound that is already playing.
 */
#include "platform/ui/AudioSource.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Resources.h"

namespace platform {

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
  // Effects end with their screen; the music stream belongs to the app.
  if (!music && voice_) engine().audio().Stop(voice_);
}

void AudioSource::Play() {
  if (!clip) return;
  auto& audio = engine().audio();
  if (music) {
    audio.PlayMusic(*clip, EffectiveVolume());
    return;
  }
  // One source holds one voice: without this stop, a replay would overwrite the number and Stop
  // could no longer reach the earlier sound.
  if (voice_) audio.Stop(voice_);
  voice_ = audio.Play(*clip, EffectiveVolume(), loop);
}

void AudioSource::Stop() {
  auto& audio = engine().audio();
  if (music) {
    audio.StopMusic();
  } else if (voice_) {
    audio.Stop(voice_);
    voice_ = 0;
  }
}

bool AudioSource::isPlaying() const {
  auto& audio = engine().audio();
  if (music) return audio.MusicPlaying();
  return voice_ != 0 && audio.IsPlaying(voice_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  auto& audio = engine().audio();
  if (music)
    audio.SetMusicVolume(EffectiveVolume());
  else if (voice_)
    audio.SetVolume(voice_, EffectiveVolume());
}

}  // namespace platform

/*
 * Filters play requests: null, muted or already playing sources are left alone.
 */
#include "GameCore/Model/SoundManager.h"

#include "platform/ui/AudioSource.h"

namespace Core::Model {

void SoundManager::PlaySound(platform::AudioSource* audio) {
  if (!audio || !isSound() || audio->isPlaying()) return;
  audio->Play();
}

}  // namespace Core::Model

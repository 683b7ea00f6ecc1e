/*
 * Plays the click sound and keeps the shared slot, which each waking manager takes over.
 */
#include "GameCore/Model/AudioManager.h"

#include "platform/ui/AudioSource.h"

namespace Core::Model {

void AudioManager::Awake() { Instance() = this; }

void AudioManager::OnDestroy() {
  // When a newer manager has already taken the slot, the older one leaves it alone.
  if (Instance() == this) Instance() = nullptr;
}

void AudioManager::ClickPlay(bool isPlay) {
  if (audioClick && isPlay && !audioClick->isPlaying()) audioClick->Play();
}

}  // namespace Core::Model

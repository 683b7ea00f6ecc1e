/*
 * Keeps one music source playing across screens. Awake decides which copy survives and applies the
 * stored music setting as a mute; Start then begins playback unless it is already running.
 */
#include "GameCore/Model/BackgroundMusic.h"

#include <vector>

#include "GameCore/Model/DataManager.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/ui/AudioSource.h"

namespace Core::Model {

void BackgroundMusic::Awake() {
  if (Instance() && Instance() != this) {
    // Its sources must not start: they would restart the one music stream that is playing.
    duplicate_ = true;
    for (const auto& component : node()->components())
      if (auto* source = dynamic_cast<platform::AudioSource*>(component.get()))
        source->playOnAwake = false;
    node()->Destroy();
    return;
  }
  Instance() = this;
  if (!audio) audio = node()->GetComponent<platform::AudioSource>();
  if (audio) audio->music = true;
  engine().DontDestroyOnLoad(node());
  // Comes after the source lookup above, since without a source the setting would be dropped.
  OnOffMusic(DataManager::GetMusic());
}

void BackgroundMusic::Start() {
  // The flag keeps a rejected copy silent should Start still reach it.
  if (duplicate_ || !audio) return;
  if (!audio->isPlaying()) audio->Play();
}

void BackgroundMusic::OnDestroy() {
  if (Instance() == this) Instance() = nullptr;
}

void BackgroundMusic::OnOffMusic(bool isSound) {
  // Changes only the mute, so playback is neither stopped nor restarted here.
  if (audio) audio->SetMute(!isSound);
}

}  // namespace Core::Model

/*
 * Runs the sound and music switches as a draft: a tap flips isSound or isMusic and redraws the
 * switch, and nothing is stored until OnOkClick. Awake reads the stored settings once, and Open
 * does not read them again. Both OK and Cancel end in Close, whose slide out calls Finish.
 */
#include "Popups/PopupSetting.h"

#include "GameCore/Model/BackgroundMusic.h"
#include "GameCore/Model/DataManager.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace SourthCard::Popups {

using ::Core::Model::BackgroundMusic;
using ::Core::Model::DataManager;
using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;

void PopupSetting::Awake() {
  DialogHandler::Awake();
  Helper::Init();
  if (btnSound) EventListener::AddEvent(btnSound, [this] { OnSoundClick(); });
  if (btnMusic) EventListener::AddEvent(btnMusic, [this] { OnMusicClick(); });
  if (btnOk) EventListener::AddEvent(btnOk, [this] { OnOkClick(); });
  if (btnCancel) EventListener::AddEvent(btnCancel, [this] { OnCancelClick(); });
  isSound = DataManager::IsSound();
  isMusic = DataManager::GetMusic();
  ShowSwitch(btnSound, knobSound, isSound);
  ShowSwitch(btnMusic, knobMusic, isMusic);
}

void PopupSetting::ShowSwitch(platform::Button* button, platform::Node* knob, bool on) {
  if (button)
    if (auto* image = button->node()->GetComponent<platform::Image>())
      image->sprite = listSprSetting[on ? 0 : 1];
  if (knob && button) {
    // Half the free width less a margin of 6, measured from the switch's centre. A switch 100 wide
    // with a knob of 40 gives 30 - 6 = 24, so the knob sits at 24 when on and -24 when off.
    const float travel = (button->node()->size.x - knob->size.x) / 2 - 6;
    knob->localPosition.x = on ? travel : -travel;
  }
}

void PopupSetting::OnSoundClick() {
  // The click follows the setting in force, not the switch being flipped.
  SoundManager::PlaySound(btnSound ? btnSound->audio : nullptr);
  isSound = !isSound;
  ShowSwitch(btnSound, knobSound, isSound);
}

void PopupSetting::OnMusicClick() {
  SoundManager::PlaySound(btnMusic ? btnMusic->audio : nullptr);
  isMusic = !isMusic;
  ShowSwitch(btnMusic, knobMusic, isMusic);
}

void PopupSetting::OnOkClick() {
  SoundManager::PlaySound(btnOk ? btnOk->audio : nullptr);
  DataManager::SaveSound(isSound);
  // SaveSound keeps the choice for later runs, and this flag puts it in force now. Both come after
  // the click sound, which therefore still follows the old setting.
  SoundManager::isSound() = isSound;
  DataManager::SaveMusic(isMusic);
  // Without a music player the choice is only stored.
  if (BackgroundMusic::Instance()) BackgroundMusic::Instance()->OnOffMusic(isMusic);
  Close();
}

void PopupSetting::OnCancelClick() {
  SoundManager::PlaySound(btnCancel ? btnCancel->audio : nullptr);
  Close();
}

void PopupSetting::Open() { SlideIn(); }

void PopupSetting::Close() {
  SlideOut([this] { Finish(); });
}

void PopupSetting::Finish() { FinishDialog(); }

}  // namespace SourthCard::Popups

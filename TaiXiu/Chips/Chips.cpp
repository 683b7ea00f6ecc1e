/*
 * Shows one chip's picture and moves it about the table by tweens on its node. Create builds the
 * node and its components from a template, SetValue picks the picture, Move starts a flight, and
 * FinishMove or Reset hides the chip again. Move and Reset both kill the running tween first, so
 * one flight at most drives the position.
 */
#include "TaiXiu/Chips/Chips.h"

#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/SoundManager.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"

namespace TaiXiu::Chips {

using platform::Vec2;
using platform::Vec3;

void Chips::Awake() {
  if (!image) image = GetComponent<platform::Image>();
  if (!audio) audio = GetComponent<platform::AudioSource>();
}

void Chips::Start() { rectTransform = node(); }

void Chips::SetValue(int64_t _chipValue, const std::string& name) {
  chipName = name;
  chipValue = _chipValue;
  const platform::Sprite* sprite = nullptr;
  // Sprites are remembered per chip object and by value alone, so the name matters only the first
  // time a value is shown.
  if (auto it = listSprite.find(_chipValue); it != listSprite.end()) {
    sprite = it->second;
  } else {
    sprite = Core::Manager::LoadSpriteManager::getSpriteLoaded(
        name, Core::Manager::LoadSpriteManager::CHIP_SHEET);
    listSprite[_chipValue] = sprite;
  }
  if (image) image->sprite = sprite;
}

void Chips::Move(Vec2 target, float duration, int /*zoder*/, std::function<void()> _callback) {
  Core::Model::SoundManager::PlaySound(audio);
  // A chip only ever follows its latest move.
  platform::Tweens::Kill(node());
  platform::Tween::MoveLocal(node(), Vec3(target.x, target.y, 0), duration)
      .OnComplete([cb = std::move(_callback)] {
        if (cb) cb();
      });
}

void Chips::FinishMove() { node()->SetActive(false); }

void Chips::Reset(Vec2 pos) {
  // A flight left running would go on moving the node away from pos.
  platform::Tweens::Kill(node());
  node()->localPosition = Vec3(pos.x, pos.y, 0);
  node()->SetActive(false);
}

void Chips::Finish() { isMove = false; }

void Chips::CheckListCallback() { listCallbackUpdateZoder.clear(); }

Chips* Chips::Create(platform::Node* chipPref, platform::Node* parent, Vec2 localPosition) {
  platform::Node* chip = parent->AddChild(chipPref ? chipPref->name() : "Chip");
  chip->localPosition = Vec3(localPosition.x, localPosition.y, 0);
  chip->localScale = {1, 1, 1};
  auto* image = chip->AddComponent<platform::Image>();
  // Chips lie over the doors, so they must not catch the taps meant for them.
  image->raycastTarget = false;
  auto* audio = chip->AddComponent<platform::AudioSource>();
  if (chipPref) {
    chip->size = chipPref->size;
    if (auto* from = chipPref->GetComponent<platform::Image>()) {
      image->sprite = from->sprite;
      image->color = from->color;
      image->preserveAspect = from->preserveAspect;
    }
    if (auto* from = chipPref->GetComponent<platform::AudioSource>()) {
      audio->clip = from->clip;
      audio->volume = from->volume;
    }
  }
  auto* chips = chip->AddComponent<Chips>();
  // Set by hand so the component uses exactly these two, whether or not Awake has looked them up
  // already.
  chips->image = image;
  chips->audio = audio;
  return chips;
}

}  // namespace TaiXiu::Chips

/*
 * Runs the bowl's shake, rest and lift, and tells the table through the one _callBack when a rest
 * or a lift is over. Starting either wait stops the component's earlier routines, so two waits
 * never both call back.
 */
#include "TaiXiu/Object/BatDia.h"

#include "GameCore/Model/SoundManager.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AudioSource.h"

namespace TaiXiu::Game {

void BatDia::Start() {
  if (!anim) anim = GetComponent<platform::Animator>();
}

void BatDia::LacBat() {
  // Looked up here too, in case the shake is asked for before Start has run.
  if (!anim) anim = GetComponent<platform::Animator>();
  if (anim) anim->Play(kShakeState);
  Core::Model::SoundManager::PlaySound(audioShake);
}

void BatDia::Finish() {
  if (anim) anim->Play(kRestState);
  Wait();
}

void BatDia::Wait() {
  StopAllRoutines();
  StartRoutine(WaitThenCallBack());
}

platform::Routine BatDia::WaitThenCallBack() {
  co_await platform::WaitForSeconds(kRestSeconds);
  if (_callBack) _callBack();
}

void BatDia::OpenDiskShake() {
  Core::Model::SoundManager::PlaySound(GetComponent<platform::AudioSource>());
  platform::Tween::MoveWorldY(node(), kLiftY, kLiftSeconds);
  // Called back on the clock when the lift is over, a whole second after it began.
  StopAllRoutines();
  // The bowl is passed as a parameter, not captured: a coroutine keeps its parameters, while
  // captures would vanish with the temporary lambda at the first wait.
  StartRoutine([](BatDia* self) -> platform::Routine {
    co_await platform::WaitForSeconds(kLiftSeconds);
    if (self->_callBack) self->_callBack();
  }(this));
}

void BatDia::Reset() {
  // Killed first, or a lift still running would move the bowl away again after it is put back.
  platform::Tweens::Kill(node());
  node()->localPosition = {0, 0, node()->localPosition.z};
  _callBack = nullptr;
  node()->SetActive(false);
}

}  // namespace TaiXiu::Game

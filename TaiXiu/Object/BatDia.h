#pragma once

#include <functional>

#include "platform/Component.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace TaiXiu::Game {

// The dealer's bowl: shakes the dice, waits, and lifts off the plate to show them.
class BatDia : public platform::Component {
 public:
  static constexpr const char* kShakeState = "ani_lacbat";
  static constexpr const char* kRestState = "None";
  // Seconds between the end of the shake and the callback.
  static constexpr float kRestSeconds = 3;
  static constexpr float kLiftY = 2000;
  static constexpr float kLiftSeconds = 1;

  platform::Animator* anim = nullptr;
  std::function<void()> _callBack;
  // The rattle of the dice under the bowl while it shakes.
  platform::AudioSource* audioShake = nullptr;

  void Start() override;

  void LacBat();
  void Finish();
  void Wait();
  void OpenDiskShake();
  void Reset();

 private:
  platform::Routine WaitThenCallBack();
};

}  // namespace TaiXiu::Game

/*
 * Announces table events through one label, reached through a shared instance. The two ready-made
 * announcements give ShowNotify a text and a duration, and it ends the notice by way of
 * WaitTimeDelay and FadeOut.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/RunState.h"

namespace platform {
class Label;
}

namespace Brivane::HomeDesk {

// The dealer's notice line: an announcement fades in, stays a few seconds and fades out.
class HomeDesk : public platform::Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kStartBetSeconds = 5;
  static constexpr float kSymmetricalSeconds = 3;

  static HomeDesk*& Instance() { return platform::RunState::Current().Instance<HomeDesk>(); }

  // May be null: ShowNotify and FadeOut then do nothing.
  platform::Label* txtNotifi = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowNotify(const std::string& msg, float timeDelay);
  // Keeps one wait at a time, so a new call cancels the pending one along with its callback.
  void WaitTimeDelay(float time, std::function<void()> _callback);
  void FadeOut();
  void NotifyStartBet();
  void NotifySymmetrical();

 private:
  platform::Routine WaitThenCall(float time, std::function<void()> callback);
};

}  // namespace Brivane::HomeDesk

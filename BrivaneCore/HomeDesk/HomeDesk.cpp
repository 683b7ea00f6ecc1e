/*
 * Runs the notice line's cycle: ShowNotify fades the label in and starts a timed wait, which leads
 * to FadeOut and then to hiding the label's node. A new notice can replace the current one at any
 * stage. Both fades carry the same id, so one Kill reaches whichever is running.
 */
#include "BrivaneCore/HomeDesk/HomeDesk.h"

#include "GameCore/Model/Helper.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/ui/Label.h"

namespace Brivane::HomeDesk {

namespace {
const std::string kFadeId = "homedesk_fade";
}

void HomeDesk::Awake() { Instance() = this; }

void HomeDesk::Start() { ::Core::Model::Helper::Init(); }

void HomeDesk::OnDestroy() {
  if (Instance() == this) Instance() = nullptr;
}

void HomeDesk::ShowNotify(const std::string& msg, float timeDelay) {
  if (!txtNotifi) return;
  // A fade-out that has already begun would otherwise hide the new notice when it ends.
  platform::Tweens::Kill(kFadeId);
  txtNotifi->node()->SetActive(true);
  platform::Tween::Fade(txtNotifi, 1, kFadeSeconds).SetId(kFadeId);
  txtNotifi->text = msg;
  // The wait starts together with the fade-in, so a 3 second notice is fully visible for about 2.7
  // seconds.
  WaitTimeDelay(timeDelay, [this] { FadeOut(); });
}

void HomeDesk::WaitTimeDelay(float time, std::function<void()> _callback) {
  // Drops the previous notice's wait, which would otherwise fade the new one out too early.
  StopAllRoutines();
  StartRoutine(WaitThenCall(time, std::move(_callback)));
}

platform::Routine HomeDesk::WaitThenCall(float time, std::function<void()> callback) {
  co_await platform::WaitForSeconds(time);
  if (callback) callback();
}

void HomeDesk::FadeOut() {
  if (!txtNotifi) return;
  platform::Tween::Fade(txtNotifi, 0, kFadeSeconds).SetId(kFadeId).OnComplete([this] {
    txtNotifi->node()->SetActive(false);
  });
}

void HomeDesk::NotifyStartBet() {
  ShowNotify(::Core::Model::Helper::GetText("homedesk_startbet"), kStartBetSeconds);
}

void HomeDesk::NotifySymmetrical() {
  ShowNotify(::Core::Model::Helper::GetText("homedesk_cancua"), kSymmetricalSeconds);
}

}  // namespace Brivane::HomeDesk

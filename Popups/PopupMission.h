#pragma once

#include <functional>
#include <vector>

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

namespace Brivane::Popups {

// The missions: watch-a-video entries, each named after the video service it stands for. The
// entries named for the rewarded video run it; the others have nothing to run here.
class PopupMission : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;

  platform::Button* btnQuit = nullptr;
  platform::Label* txtTitler = nullptr;
  std::vector<platform::Node*> listItemVideo;
  // Shows the rewarded video; the screen hands it in. It is looked up at each tap, so a service
  // that starts after the popup woke is still the one that runs.
  std::function<void()> showRewardVideo;

  PopupMission() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void Open() override;
  void Close() override;
  // Gives each entry named for the rewarded video its action.
  void SetCallBack();
  void OnQuitClick();
  void Finish();
};

}  // namespace Brivane::Popups

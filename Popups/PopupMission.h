#pragma once

#include <functional>
#include <vector>

#include "GameCore/Dialog/DialogHandler.h"
#include "Popups/DailyMissions.h"

namespace platform {
class Button;
class Label;
class Node;
struct Sprite;
}  // namespace platform

namespace Brivane::Popups {

// The missions: watch-a-video entries, each named after the video service it stands for, and the
// day's tasks. The entries named for the rewarded video run it; the others have nothing to run
// here. Each task shows its progress and pays its reward once reached, once a day.
class PopupMission : public ::Core::Dialog::DialogHandler {
 public:
  // One task's row: its name, its bar and count, and the button that claims its reward.
  struct TaskRow {
    DailyMissions::Event event = DailyMissions::Event::DiceGame;
    platform::Label* txtName = nullptr;
    platform::Label* txtProgress = nullptr;
    platform::Node* barFill = nullptr;
    platform::Button* btnClaim = nullptr;
  };

  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;

  platform::Button* btnQuit = nullptr;
  platform::Label* txtTitler = nullptr;
  std::vector<platform::Node*> listItemVideo;
  std::vector<TaskRow> listTask;
  // The claim button's face when its reward can be taken, and when it cannot.
  const platform::Sprite* sprClaim = nullptr;
  const platform::Sprite* sprWaiting = nullptr;
  // Shows the rewarded video; the screen hands it in. It is looked up at each tap, so a service
  // that starts after the popup woke is still the one that runs.
  std::function<void()> showRewardVideo;

  PopupMission() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void Open() override;
  void Close() override;
  // Gives each entry named for the rewarded video its action.
  void SetCallBack();
  // Shows each task as today's count stands.
  void ShowTasks();
  void OnClaimClick(DailyMissions::Event event);
  void OnQuitClick();
  void Finish();
};

}  // namespace Brivane::Popups

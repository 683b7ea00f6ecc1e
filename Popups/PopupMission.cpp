/*
 * Fills the mission rows from DailyMissions and turns taps into claims. The popup keeps no counts
 * of its own: ShowTasks reads the progress and the claim state afresh, and runs on waking, on
 * opening and after a claim. Awake sets what stays the same, the task names and the button
 * handlers, while matching video entries get a callback that runs showRewardVideo.
 */
#include "Popups/PopupMission.h"

#include <string>

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "GameCore/View/SceneBase.h"
#include "Popups/ItemFreeCoin.h"
#include "Protocol/ItemName.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using Brivane::Core::FreeCoin::FreeCoinReward;
using Brivane::Protocol::ItemName;
using Brivane::Utility::BrivaneUtility;
using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Model::SoundManager;
using ::Core::Util::Utils;

namespace {
std::string Money(int64_t amount) { return BrivaneUtility::ConvertMoney(amount); }
}  // namespace

void PopupMission::Awake() {
  DialogHandler::Awake();
  if (btnQuit) EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("mission_titler");
  SetCallBack();
  for (const TaskRow& row : listTask) {
    const DailyMissions::Task& task = DailyMissions::TaskOf(row.event);
    if (row.txtName)
      row.txtName->text =
          Utils::ReplaceAll(Helper::GetText(task.textKey), "{n}", std::to_string(task.goal));
    if (row.btnClaim) {
      // The handler keeps a copy of the event rather than the row, which is a reference into
      // listTask and would dangle if that vector were reallocated.
      const DailyMissions::Event event = row.event;
      EventListener::AddEvent(row.btnClaim, [this, event] { OnClaimClick(event); });
    }
  }
  ShowTasks();
}

void PopupMission::ShowTasks() {
  for (const TaskRow& row : listTask) {
    const DailyMissions::Task& task = DailyMissions::TaskOf(row.event);
    const int done = DailyMissions::Progress(row.event);
    if (row.txtProgress)
      row.txtProgress->text = std::to_string(done) + "/" + std::to_string(task.goal);
    // The casts keep the fraction: 2 done of 5 scales the bar to 0.4, where whole-number division
    // would give 0 until the goal is reached.
    if (row.barFill)
      row.barFill->localScale = {static_cast<float>(done) / static_cast<float>(task.goal), 1, 1};
    if (!row.btnClaim) continue;
    const bool claimable = DailyMissions::Claimable(row.event);
    row.btnClaim->interactable = claimable;
    if (auto* face = row.btnClaim->node()->GetComponent<platform::Image>())
      face->sprite = claimable ? sprClaim : sprWaiting;
    // The caption is the claimed text once the reward is taken, and otherwise the reward with a
    // plus sign. A task that cannot be claimed yet thus still shows what it pays, on a disabled
    // button.
    Utils::SetText(row.btnClaim->node(), DailyMissions::Claimed(row.event)
                                             ? Helper::GetText("mission_claimed")
                                             : "+" + Money(task.reward));
  }
}

void PopupMission::OnClaimClick(DailyMissions::Event event) {
  const int64_t added = DailyMissions::Claim(event);
  // Redrawn before the early return, so the rows match DailyMissions even when the claim added
  // nothing.
  ShowTasks();
  if (added <= 0) return;
  for (const TaskRow& row : listTask)
    if (row.event == event && row.btnClaim) SoundManager::PlaySound(row.btnClaim->audio);
  FreeCoinReward::ShowGold();
  if (auto* scene = ::Core::View::SceneBase::Instance())
    scene->ShowNotifiPopup(
        Helper::GetText("notifi"),
        Utils::ReplaceAll(Helper::GetText("mission_paid"), "{gold}", Money(added)), true, false);
}

void PopupMission::SetCallBack() {
  for (platform::Node* entry : listItemVideo) {
    if (!entry || entry->name() == ItemName::VUNGLE) continue;
    if (entry->name() != ItemName::ADMOD_REWARD_VIDEO) continue;
    if (auto* item = entry->GetComponent<ItemFreeCoin>())
      item->_callback = [this] {
        if (showRewardVideo) showRewardVideo();
      };
  }
}

void PopupMission::Open() {
  // Progress may have moved on since Awake or the last opening.
  ShowTasks();
  SlideIn();
}

void PopupMission::Close() {
  SlideOut([this] { Finish(); });
}

void PopupMission::OnQuitClick() {
  SoundManager::PlaySound(btnQuit ? btnQuit->audio : nullptr);
  Close();
}

void PopupMission::Finish() { FinishDialog(); }

}  // namespace Brivane::Popups

/*
 * Builds the mission popup: a framed list with a row for the reward video and one for each daily
 * task. The PopupMission component goes on first, because both row helpers fetch it from the popup
 * and hand it the widgets they make. Task names and counts start empty, and the popup is parked
 * once its rows are in place.
 */
#include <string>
#include "GameCore/Model/Helper.h"

#include "Popups/DailyMissions.h"
#include "Popups/ItemFreeCoin.h"
#include "Popups/PopupMission.h"
#include "Protocol/ItemName.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Brivane::Popups::ItemFreeCoin;
using Brivane::Popups::PopupMission;
using Core::Model::Helper;
using namespace Kit;
using namespace Layout;
using platform::Node;
using platform::Vec2;

namespace {
constexpr float kFrameW = 760;
constexpr float kEntryHeight = 70;
constexpr float kEntryGap = 10;

// Centre of a row, measured down from the content's top: a margin of 14, half an entry, then 80
// per row. Row 0 lies 49 below the top and row 1 lies 129 below.
float RowY(const Node* popup, size_t row) {
  return ContentTop(popup) - 14 - kEntryHeight / 2 -
         static_cast<float>(row) * (kEntryHeight + kEntryGap);
}

// A task's row under the video's: its name over its bar and count, the claim button at the right.
void AddTaskRow(Node* popup, Brivane::Popups::DailyMissions::Event event, size_t row) {
  auto* mission = popup->GetComponent<PopupMission>();
  const float width = ContentWidth(popup) - 40;
  Node* entry = MakeNode(popup, "Task" + std::to_string(static_cast<int>(event)),
                         {0, RowY(popup, row)}, {width, kEntryHeight});
  MakeImage(entry, "Panel", Gui("panel"), {0, 0}, {width, kEntryHeight});
  const float left = -width / 2;
  MakeImage(entry, "Icon", Gui("icon_mission"), {left + 40, 0}, {40, 40}, Palette::kGold);
  // The texts start 16 past the icon and stop 15 short of the button. In an entry 660 wide they
  // run from -254 to 130, which is 384.
  const float textX = left + 76, textRight = width / 2 - 200;
  PopupMission::TaskRow task;
  task.event = event;
  task.txtName = Shrinking(MakeLabel(entry, "TxtName", "", {(textX + textRight) / 2, 13},
                                     {textRight - textX, 30}, 23, Palette::kCream, true, 0,
                                     platform::HAlign::Left));
  // Keeps 90 free at the right for the 80-wide count and a gap of 10, so a column of 384 gets a
  // bar of 294.
  const float barW = textRight - textX - 90;
  task.barFill = MakeBar(entry, "Bar", {textX + barW / 2, -17}, {barW, 14}, Palette::kGold);
  task.txtProgress = MakeLabel(entry, "TxtProgress", "", {textRight - 40, -17}, {80, 26}, 20,
                               Palette::kPopupMuted, true, 0, platform::HAlign::Right);
  task.btnClaim = MakeButton(entry, "BtnClaim", "btn_gold", {width / 2 - 100, 0}, {170, 54});
  // Added last because the list stores a copy: a pointer set on the local afterwards would not
  // reach it.
  mission->listTask.push_back(task);
}
}  // namespace

// Needs PopupMission on the popup already. The row is the number of video entries added so far,
// hidden ones included, so a further entry would land on row 2, among the tasks.
ItemFreeCoin* AddMissionEntry(Node* popup, const std::string& name) {
  auto* mission = popup->GetComponent<PopupMission>();
  const size_t row = mission->listItemVideo.size();
  const float width = ContentWidth(popup) - 40;
  Node* entry = MakeNode(popup, name, {0, RowY(popup, row)}, {width, kEntryHeight});
  MakeImage(entry, "Panel", Gui("panel"), {0, 0}, {width, kEntryHeight});
  const float left = -width / 2;
  MakeImage(entry, "Icon", Gui("icon_video"), {left + 40, 0}, {44, 44}, Palette::kGold);
  auto* item = entry->AddComponent<ItemFreeCoin>();
  const float textX = left + 76, textRight = width / 2 - 200;
  item->txtContent = Shrinking(MakeLabel(entry, "TxtContent", "", {(textX + textRight) / 2, 13},
                                         {textRight - textX, 30}, 23, Palette::kCream, true, 0,
                                         platform::HAlign::Left));
  Shrinking(MakeLabel(entry, "TxtHint", Helper::GetText("mission_video_hint"),
                      {(textX + textRight) / 2, -17}, {textRight - textX, 24}, 18,
                      Palette::kPopupMuted, false, 0, platform::HAlign::Left));
  item->btnWatchVideo =
      MakeButton(entry, "BtnWatchVideo", "btn_gold", {width / 2 - 100, 0}, {170, 54}, "+2000");
  mission->listItemVideo.push_back(entry);
  return item;
}

Node* BuildPopupMission(Node* parent) {
  Helper::Init();
  Node* popup = MakeFramedPopup(parent, "PopupMission", kFrameW);
  auto* mission = popup->AddComponent<PopupMission>();
  mission->txtTitler = MakeTitle(popup);
  mission->btnQuit = MakeCloseButton(popup);
  mission->sprClaim = Gui("btn_gold");
  mission->sprWaiting = Gui("btn_grey");
  AddMissionEntry(popup, Brivane::Protocol::ItemName::ADMOD_REWARD_VIDEO);
  // The placement network's entry has nothing to run in this game, so the player does not see
  // it; the day's tasks take the rows under the video's.
  AddMissionEntry(popup, Brivane::Protocol::ItemName::VUNGLE)->node()->SetActive(false);
  // The hidden entry was laid out on row 1 as well, so it has to stay inactive while the first
  // task stands there.
  size_t row = 1;
  for (const auto& task : Brivane::Popups::DailyMissions::Tasks())
    AddTaskRow(popup, task.event, row++);
  return Park(popup, PopupMission::kParkedY);
}

}  // namespace Scenes::Popups

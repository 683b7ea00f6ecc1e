/*
 * Builds the mission popup and its list of video rewards. BuildPopupMission makes the frame, its
 * component and the art, then calls AddMissionEntry for each entry. That function finds the
 * component on the popup and uses the length of its list as the next row number, so the component
 * must be attached before the first entry is added.
 */
#include "GameCore/Model/Helper.h"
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
constexpr float kFrameW = 680;
constexpr float kEntryHeight = 96;
constexpr float kEntryGap = 14;
}  // namespace

// Appends an entry called `name` below those already listed and returns its component, so the
// caller can adjust it, for example hide it.
ItemFreeCoin* AddMissionEntry(Node* popup, const std::string& name) {
  auto* mission = popup->GetComponent<PopupMission>();
  const size_t row = mission->listItemVideo.size();
  const float width = ContentWidth(popup) - 60;
  // Row 0 is centred at top - 68 and row 1 at top - 178, a step of 96 + 14 = 110.
  const float y = ContentTop(popup) - 20 - kEntryHeight / 2 -
                  static_cast<float>(row) * (kEntryHeight + kEntryGap);
  Node* entry = MakeNode(popup, name, {0, y}, {width, kEntryHeight});
  MakeImage(entry, "Panel", Gui("panel"), {0, 0}, {width, kEntryHeight});
  const float left = -width / 2;
  MakeImage(entry, "Icon", Gui("icon_video"), {left + 50, 0}, {52, 52}, Palette::kGold);
  auto* item = entry->AddComponent<ItemFreeCoin>();
  // The text fills the space between icon and button. With a width of 600 it runs from -208 to
  // 100, and the button starts at 115.
  const float textX = left + 92, textRight = width / 2 - 200;
  item->txtContent = Shrinking(MakeLabel(entry, "TxtContent", "", {(textX + textRight) / 2, 14},
                                         {textRight - textX, 34}, 25, Palette::kCream, true, 0,
                                         platform::HAlign::Left));
  Shrinking(MakeLabel(entry, "TxtHint", Helper::GetText("mission_video_hint"),
                      {(textX + textRight) / 2, -20}, {textRight - textX, 26}, 18,
                      Palette::kPopupMuted, false, 0, platform::HAlign::Left));
  item->btnWatchVideo =
      MakeButton(entry, "BtnWatchVideo", "btn_gold", {width / 2 - 100, 0}, {170, 60}, "+2000");
  // The push comes last and moves the next entry down a row. Hidden entries count too, so one
  // added after a hidden entry would leave a gap above itself.
  mission->listItemVideo.push_back(entry);
  return item;
}

Node* BuildPopupMission(Node* parent) {
  Helper::Init();
  Node* popup = MakeFramedPopup(parent, "PopupMission", kFrameW);
  auto* mission = popup->AddComponent<PopupMission>();
  mission->txtTitler = MakeTitle(popup);
  mission->btnQuit = MakeCloseButton(popup);
  // The gold a video brings, glowing under the entries.
  const float artY = ContentBottom(popup) + 100;
  MakeImage(popup, "Glow", Gui("gift_glow"), {0, artY}, {200, 200});
  MakeImage(popup, "Coins", Gui("coin_pile"), {0, artY}, {160, 120});
  AddMissionEntry(popup, Brivane::Protocol::ItemName::ADMOD_REWARD_VIDEO);
  // The placement network's entry has nothing to run in this game, so the player does not see
  // it.
  AddMissionEntry(popup, Brivane::Protocol::ItemName::VUNGLE)->node()->SetActive(false);
  return Park(popup, PopupMission::kParkedY);
}

}  // namespace Scenes::Popups

#pragma once

#include <string>

namespace platform {
class Node;
}
namespace Brivane::Popups {
class HouseAdvert;
class HouseBanner;
class ItemFreeCoin;
}  // namespace Brivane::Popups

// Builders of the popups that screens place ahead of time. Each one creates, under `parent`, a
// holder node that covers the canvas and the popup node inside it, with every label, button
// and field wired and the popup's component added. Each returns the POPUP node (the one that
// carries the popup component); its parent() is the holder. Popups are parked at their start
// position; unless said otherwise the holder and the popup are inactive, and a screen shows one
// with its component's Show(), which activates the holder, then the popup, and opens it.
// Build the notice popup last on a screen: it must lie above the popups that raise notices.
namespace Scenes::Popups {

// PopupMessanger, parked at y 2000. Its holder is placed at (0, 40) and has no backdrop, so
// the message never stops the player from tapping the board.
platform::Node* BuildPopupMessanger(platform::Node* parent);
// PopupNotifi, parked at y 1500. Its dimming backdrop moves with the popup, because a notice
// opened with isCloseParent false leaves its holder on.
platform::Node* BuildPopupNotifi(platform::Node* parent);
// PopupExitGame, parked at y 1500.
platform::Node* BuildPopupExitGame(platform::Node* parent);
// PopupMenu, parked at y 2000.
platform::Node* BuildPopupMenu(platform::Node* parent);
// PopupLeaveGame, parked at y 2000.
platform::Node* BuildPopupLeaveGame(platform::Node* parent);
// PopupNavigator, folded (scale y 0), inactive; its holder is ACTIVE, has no backdrop, and is
// anchored to the top left corner under a navigator button there (move the holder, or change
// its platform::ScreenAnchor, to place it elsewhere). The panel unfolds downwards from y 0.
platform::Node* BuildPopupNavigator(platform::Node* parent);
// PopupSetting, parked at y 1500.
platform::Node* BuildPopupSetting(platform::Node* parent);
// The card table's PopupSetting, parked at y 1500, with its three house-rule switches under the
// sound and music.
platform::Node* BuildPopupCardSetting(platform::Node* parent);
// PopupHelp, parked at y 2000, with the rules in Vietnamese and in English.
platform::Node* BuildPopupHelp(platform::Node* parent);
// The card table's PopupHelp, parked at y 2000: its rules and its payments, built from the
// tables the game plays by, in Vietnamese and in English.
platform::Node* BuildPopupCardHelp(platform::Node* parent);
// PopupPersional, parked at y 2000; its name field takes at most 20 characters.
platform::Node* BuildPopupPersional(platform::Node* parent);
// PopupGift, parked at y 2000: the gift box, the clock of time online, the gold and the claim
// button.
platform::Node* BuildPopupGift(platform::Node* parent);
// PopupMission, parked at y 2000, with the rewarded video's entry and the placement network's,
// hidden.
platform::Node* BuildPopupMission(platform::Node* parent);
// A watch-video entry named `name` under the mission popup's others, in its list.
Brivane::Popups::ItemFreeCoin* AddMissionEntry(platform::Node* popup, const std::string& name);
// PopupLuckyWheel, parked at y 2000: the two wheels with their named segments, the needles, the
// rim's lights and the spin button in the hub. The wheels start at a random angle.
platform::Node* BuildPopupLuckyWheel(platform::Node* parent);
// PopupGameResult, parked at y 2000: the four places of a card game and the button that deals
// the next one.
platform::Node* BuildPopupGameResult(platform::Node* parent);
// TaiXiuThongKe with its ThongKe1 chart panel (21 columns). The holder and the popup are
// ACTIVE from the start, the popup parked at y 2000 and the holder's backdrop switched off,
// so the charts record every game from the moment the table screen opens; Open() and the
// popup's finish step switch the backdrop.
platform::Node* BuildPopupThongKe(platform::Node* parent);

// The house advert over the whole window, with its cover inactive until Show(). Build it after
// the rest of the screen; it also moves itself to the top of the screen when shown.
Brivane::Popups::HouseAdvert* BuildHouseAdvert(platform::Node* screenRoot);
// The house banner, hidden until Load(): a strip of the standard banner size kept `fromLeft`
// from the window's left edge and `fromTop` from its top edge. Build it after the screen's own
// parts and before its popups and loading overlay: it keeps its place in the tree, so whatever
// is built after it is drawn over it and takes the taps there first.
Brivane::Popups::HouseBanner* BuildHouseBanner(platform::Node* screenRoot, float fromLeft = 8,
                                               float fromTop = 6);

}  // namespace Scenes::Popups

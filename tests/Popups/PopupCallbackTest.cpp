/*
 * Runs the popups in a headless world and checks when their callbacks fire in relation to the
 * slide: at the press, when the slide ends, or not at all. Tests build a screen, show a popup, tap
 * a button by its path, then step the clock to just before and just past the expected moment. They
 * also check what is left behind: whether the callback is emptied, and whether the popup and its
 * holder are still switched on. ShowMessage and ShowNotice play the part of the screens, where a
 * request made while the popup is up replaces the content without a new slide.
 */
#include <string>

#include "BrivaneCore/Config/GameStatic.h"
#include "Popups/PopupExitGame.h"
#include "Popups/PopupFixture.h"
#include "Popups/PopupLeaveGame.h"
#include "Popups/PopupMenu.h"
#include "Popups/PopupMessanger.h"
#include "Popups/PopupNavigator.h"
#include "Popups/PopupNotifi.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "TaiXiu/Games/Round.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace popup_test {
namespace {

using Brivane::Popups::PopupLeaveGame;
using Brivane::Popups::PopupMessanger;
using Brivane::Popups::PopupNavigator;
using SourthCard::Popups::PopupExitGame;
using SourthCard::Popups::PopupNotifi;

// The table's way of showing a message: only the text and the flag change while it is shown.
void ShowMessage(platform::Node* popup, const std::string& msg, bool autoFinish) {
  auto* messanger = popup->GetComponent<PopupMessanger>();
  if (popup->activeSelf()) {
    // The flag is overwritten here too, so the choice of the latest request is the one stored,
    // even when the message came up with another.
    messanger->isAutoFinish = autoFinish;
    messanger->SetNotify(msg);
    return;
  }
  // An automatic close switches off both the popup and its holder, so both have to be switched on
  // again. The flag is set before ShowNotify so that it is in place when the showing starts.
  popup->parent()->SetActive(true);
  popup->SetActive(true);
  messanger->isAutoFinish = autoFinish;
  messanger->ShowNotify(msg);
}

// The 2.4 s run from the first request and include the slide in. The callback is used up: it runs
// once at the close and its slot is then empty.
TEST_F(PopupTest, MessageWithAutoCloseIsGone2point4SecondsAfterItStartedAndRunsItsCallbackOnce) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupMessanger(root); });
  auto* messanger = popup->GetComponent<PopupMessanger>();
  int calls = 0;
  messanger->_okCallback = [&] { ++calls; };
  ShowMessage(popup, "first", true);
  EXPECT_EQ(world.TextOf("PopupMessangerHolder/PopupMessanger/TxtNotify"), "first");
  Past(0.4);
  EXPECT_NEAR(popup->localPosition.y, 0, 1e-3);
  // A second request while shown changes the text but does not restart the wait.
  ShowMessage(popup, "second", true);
  EXPECT_EQ(messanger->label()->text, "second");
  // Within a frame of 2.4 s after the message started to come in.
  world.Advance(2.4 - 2 * kFrame - world.engine().time());
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(calls, 0);
  // Advance takes a duration, so the target time minus the engine's current time gives the step.
  // The last stop was two frames before 2.4 s and this one is a frame after it, a step of three
  // frames in which the popup must close.
  world.Advance(2.4 + kFrame - world.engine().time());
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(popup->parent()->activeSelf());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(messanger->_okCallback);

  // Cleared: the next closing runs nothing.
  ShowMessage(popup, "third", false);
  // Lets the message finish sliding in before it is closed by hand. The count stays at 1
  // afterwards because the slot was emptied by the first close.
  Past(0.4);
  messanger->Close();
  Past(0.4);
  EXPECT_EQ(calls, 1);
}

TEST_F(PopupTest, MessageWithoutAutoCloseStaysUntilClosed) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupMessanger(root); });
  ShowMessage(popup, "count 5", false);
  // Ten seconds is far beyond the 2.4 s after which an automatic close would have happened.
  world.Advance(10);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_NEAR(popup->localPosition.y, 0, 1e-3);
}

// The callback stores a new callback in the slot it was called from. The popup therefore has to
// empty the slot before it runs what was in it; clearing afterwards would wipe out the new one,
// and the second message would run nothing.
TEST_F(PopupTest, MessageCallbackMayHandTheNextOneToThePopup) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupMessanger(root); });
  auto* messanger = popup->GetComponent<PopupMessanger>();
  int later = 0;
  messanger->_okCallback = [&] { messanger->_okCallback = [&] { ++later; }; };
  ShowMessage(popup, "a", true);
  Past(2.4);
  ASSERT_TRUE(messanger->_okCallback);
  ShowMessage(popup, "b", true);
  Past(2.4);
  EXPECT_EQ(later, 1);
}

TEST_F(PopupTest, NavigatorCallbackRunsAtEveryFoldAndStaysSet) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupNavigator(root); });
  auto* navigator = popup->GetComponent<PopupNavigator>();
  int settings = 0;
  // Set once, outside the loop: the second round only counts if the callback survived the first.
  navigator->_okCallback = [&] { ++settings; };
  for (int i = 0; i < 2; ++i) {
    Show(popup);
    Past(0.3);
    ASSERT_TRUE(world.Tap("PopupNavigatorHolder/PopupNavigator/BtnSetting"));
    // The tap's own frame, the 16 frames here and the one of Past(0) make 18 frames, which is 0.3
    // s at 60 frames a second. The callback must come in the last of them.
    BeforeSinceTap(0.3);
    EXPECT_EQ(settings, i);
    Past(0);
    EXPECT_EQ(settings, i + 1);
    EXPECT_TRUE(navigator->_okCallback);
  }
  EXPECT_EQ(world.TextOf("PopupNavigatorHolder/PopupNavigator/BtnSetting"), "en:setting");
  // The logout button takes its caption from exit_lobby, not from a key named after the button.
  EXPECT_EQ(world.TextOf("PopupNavigatorHolder/PopupNavigator/BtnLogout"), "en:exit_lobby");
  EXPECT_EQ(world.TextOf("PopupNavigatorHolder/PopupNavigator/BtnThongKe"), "en:thong_ke");
}

TEST_F(PopupTest, NavigatorStatisticsEntryOpensTheStatisticsOnlyOnceFoldedUp) {
  platform::Node* nav = nullptr;
  platform::Node* stats = nullptr;
  BuildScreen([&](platform::Node* root) {
    stats = Scenes::Popups::BuildPopupThongKe(root);
    nav = Scenes::Popups::BuildPopupNavigator(root);
    // As the table wires them.
    nav->GetComponent<PopupNavigator>()->popupThongKe =
        stats->GetComponent<Core::Dialog::DialogHandler>();
  });
  Show(nav);
  Past(0.3);
  ASSERT_TRUE(world.Tap("PopupNavigatorHolder/PopupNavigator/BtnThongKe"));
  BeforeSinceTap(0.3);
  // The statistics are still parked at 2000 one frame before the menu has folded, so the two
  // popups do not move at the same time.
  EXPECT_FLOAT_EQ(stats->localPosition.y, 2000);
  Past(0);
  EXPECT_FALSE(nav->activeSelf());
  // The statistics need their own 0.3 s slide, which starts only when the menu has gone.
  Past(0.3);
  EXPECT_NEAR(stats->localPosition.y, 0, 1e-3);
}

TEST_F(PopupTest, NavigatorLeaveEntryEndsTheBettingWindowAndLeavesOnceFolded) {
  platform::Node* nav = nullptr;
  BuildScreen([&](platform::Node* root) { nav = Scenes::Popups::BuildPopupNavigator(root); });
  // The table on screen, its bets open.
  TaiXiu::Game::Round round;
  round.OpenBets();
  // GameStatic keeps a plain pointer to this local round, which lets the tap reach the betting
  // window without a whole table. The window ends at the tap itself, while the scene load waits
  // for the fold.
  Brivane::Config::GameStatic::bettingWindow() = &round;
  Show(nav);
  Past(0.3);
  ASSERT_TRUE(world.Tap("PopupNavigatorHolder/PopupNavigator/BtnLogout"));
  EXPECT_FALSE(Brivane::Config::GameStatic::isStartGame());
  BeforeSinceTap(0.3);
  EXPECT_EQ(scene->loads, 0);
  Past(0);
  EXPECT_EQ(scene->loads, 1);
  // The pointer is static and outlives the test, so it must be cleared before the round goes out
  // of scope.
  Brivane::Config::GameStatic::bettingWindow() = nullptr;
}

// Yes does not end like the other closings: the popup slides out to 2000, runs the callback on
// arrival, and both it and its holder stay switched on.
TEST_F(PopupTest, ExitYesSlidesTo2000AndHandsOverWithoutSwitchingOff) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupExitGame(root); });
  auto* exit = Show<PopupExitGame>(popup);
  int quits = 0;
  exit->_okCallback = [&] { ++quits; };
  Past(0.3);
  EXPECT_EQ(world.TextOf("PopupExitGameHolder/PopupExitGame/Titler"), "en:exit_game");
  EXPECT_EQ(world.TextOf("PopupExitGameHolder/PopupExitGame/TxtContent"), "en:dialog_pause");
  EXPECT_EQ(world.TextOf("PopupExitGameHolder/PopupExitGame/BtnOk"), "en:yes");
  EXPECT_EQ(world.TextOf("PopupExitGameHolder/PopupExitGame/BtnCancel"), "en:no");
  ASSERT_TRUE(world.Tap("PopupExitGameHolder/PopupExitGame/BtnOk"));
  BeforeSinceTap(0.3);
  EXPECT_EQ(quits, 0);
  Past(0);
  EXPECT_EQ(quits, 1);
  EXPECT_NEAR(popup->localPosition.y, 2000, 1e-2);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_TRUE(popup->parent()->activeSelf());
}

// No parks the popup at 1500, not at the 2000 of Yes, switches it off and empties the callback
// without running it.
TEST_F(PopupTest, ExitNoParksAt1500AndForgetsTheCallback) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupExitGame(root); });
  auto* exit = Show<PopupExitGame>(popup);
  int quits = 0;
  exit->_okCallback = [&] { ++quits; };
  Past(0.3);
  ASSERT_TRUE(world.Tap("PopupExitGameHolder/PopupExitGame/BtnCancel"));
  Past(0.3);
  EXPECT_NEAR(popup->localPosition.y, 1500, 1e-2);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(exit->_okCallback);
  EXPECT_EQ(quits, 0);
}

TEST_F(PopupTest, LeaveNoStaysAndLeaveYesLeavesAfterTheSlide) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupLeaveGame(root); });
  auto* leave = popup->GetComponent<PopupLeaveGame>();
  int leaves = 0;
  Show(popup);
  leave->_callbackExit = [&] { ++leaves; };
  Past(0.3);
  ASSERT_TRUE(world.Tap("PopupLeaveGameHolder/PopupLeaveGame/BtnNo"));
  Past(0.3);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(leaves, 0);

  Show(popup);
  // Set again for the second showing, so the Yes half does not depend on what No did to the
  // callback.
  leave->_callbackExit = [&] { ++leaves; };
  Past(0.3);
  ASSERT_TRUE(world.Tap("PopupLeaveGameHolder/PopupLeaveGame/BtnYes"));
  BeforeSinceTap(0.3);
  EXPECT_EQ(leaves, 0);
  Past(0);
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(popup->parent()->activeSelf());
}

// Quit closes without running the callback. Log out runs it at the end of the 0.3 s slide and,
// unlike the message popup, leaves it in its slot.
TEST_F(PopupTest, MenuQuitForgetsTheCallbackAndLogOutRunsItOnceClosed) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupMenu(root); });
  auto* menu = popup->GetComponent<Brivane::Core::Popups::PopupMenu>();
  int logouts = 0;
  Show(popup);
  menu->_okCallback = [&] { ++logouts; };
  Past(0.3);
  EXPECT_EQ(world.TextOf("PopupMenuHolder/PopupMenu/Titler"), "en:menu_titler");
  ASSERT_TRUE(world.Tap("PopupMenuHolder/PopupMenu/BtnQuit"));
  Past(0.3);
  EXPECT_EQ(logouts, 0);

  Show(popup);
  menu->_okCallback = [&] { ++logouts; };
  Past(0.3);
  ASSERT_TRUE(world.Tap("PopupMenuHolder/PopupMenu/BtnLogOut"));
  BeforeSinceTap(0.3);
  EXPECT_EQ(logouts, 0);
  Past(0);
  EXPECT_EQ(logouts, 1);
  EXPECT_TRUE(menu->_okCallback);  // not cleared
}

// The lobby's way of showing a notice.
PopupNotifi* ShowNotice(platform::Node* popup, const std::string& titler,
                        const std::string& content, bool isOne, bool isCloseParent) {
  auto* notice = popup->GetComponent<PopupNotifi>();
  // A notice already on screen gets its new content through SetNotifiInfo, which starts no
  // movement; OpenNotifi is for one that is hidden. Both take the two flags, so the latest request
  // decides the buttons and the fate of the holder.
  if (popup->activeSelf()) {
    notice->SetNotifiInfo(titler, content, isOne, isCloseParent);
    return notice;
  }
  popup->SetActive(true);
  popup->parent()->SetActive(true);
  notice->OpenNotifi(titler, content, isOne, isCloseParent);
  return notice;
}

TEST_F(PopupTest, NoticeRequestWhileShownReplacesItInPlaceAndTheLastHolderRuleHolds) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupNotifi(root); });
  const std::string path = "PopupNotifiHolder/PopupNotifi/Frame/";
  // A notice with isOne set shows BtnSure alone. The second request clears the flag, which must
  // swap that button for the BtnOk and BtnCancel pair.
  ShowNotice(popup, "T1", "C1", true, true);
  Past(0.3);
  EXPECT_EQ(world.TextOf(path + "BtnSure"), "en:ok");
  EXPECT_TRUE(world.Find(path + "BtnSure")->activeSelf());
  EXPECT_FALSE(world.Find(path + "BtnOk")->activeSelf());
  EXPECT_FALSE(world.Find(path + "BtnCancel")->activeSelf());

  ShowNotice(popup, "T2", "C2", false, false);
  world.Frame();
  EXPECT_NEAR(popup->localPosition.y, 0, 1e-3);  // no new movement
  EXPECT_EQ(world.TextOf(path + "Titler"), "T2");
  EXPECT_EQ(world.TextOf(path + "TxtContent"), "C2");
  EXPECT_FALSE(world.Find(path + "BtnSure")->activeSelf());
  EXPECT_EQ(world.TextOf(path + "BtnOk"), "en:ok");
  EXPECT_EQ(world.TextOf(path + "BtnCancel"), "en:cancel");

  ASSERT_TRUE(world.Tap(path + "BtnCancel"));
  Past(0.3);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(popup->parent()->activeSelf());  // the last request kept the holder
}

TEST_F(PopupTest, NoticeConfirmRunsItsCallbackEveryTimeAndNeverClearsIt) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupNotifi(root); });
  const std::string path = "PopupNotifiHolder/PopupNotifi/Frame/";
  auto* notice = popup->GetComponent<PopupNotifi>();
  int confirms = 0;
  notice->_callBack = [&] { ++confirms; };
  for (int i = 1; i <= 2; ++i) {
    ShowNotice(popup, "T", "C", false, true);
    Past(0.3);
    ASSERT_TRUE(world.Tap(path + "BtnOk"));
    // Checked straight after the tap, before any slide: the notice confirms at the press, where
    // the other popups wait until they have closed.
    EXPECT_EQ(confirms, i);
    Past(0.3);
    EXPECT_FALSE(popup->parent()->activeSelf());
  }
  ShowNotice(popup, "T", "C", true, true);
  Past(0.3);
  ASSERT_TRUE(world.Tap(path + "BtnSure"));
  // BtnSure of the one-button notice closes it without running the callback, so the count stays at
  // the two presses of BtnOk.
  EXPECT_EQ(confirms, 2);
}

}  // namespace
}  // namespace popup_test

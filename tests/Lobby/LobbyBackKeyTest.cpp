#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GameCore/Dialog/DialogHandler.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/PopupExitGame.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"

namespace lobby_test {
namespace {

using Core::Dialog::DialogHandler;

DialogHandler* Dialog(platform::Node* popup) { return popup->GetComponent<DialogHandler>(); }

// Which of the lobby's popups a step opens or expects to see closed.
enum class Popup { Setting, Notice, Persional, Help };

platform::Node* NodeOf(LobbyScene* lobby, Popup popup) {
  switch (popup) {
    case Popup::Setting:
      return lobby->popupSetting;
    case Popup::Notice:
      return lobby->popupNotifi;
    case Popup::Persional:
      return lobby->popupPersional;
    case Popup::Help:
      return lobby->popupHelp;
  }
  // Each enumerator returns inside the switch; this covers a value outside the enum.
  return nullptr;
}

// Calls the lobby's handlers directly instead of tapping, so opening a second popup does not
// depend on its button being reachable under the first.
void Open(LobbyScene* lobby, Popup popup) {
  switch (popup) {
    case Popup::Setting:
      lobby->OnSettingClick();
      break;
    case Popup::Notice:
      lobby->ShowNotifiPopup("title", "content", true, true);
      break;
    case Popup::Persional:
      lobby->OnAvatarClick();
      break;
    case Popup::Help:
      lobby->OnHelpClick();
      break;
  }
}

// A popup listed in opened but missing from closedOrder is expected to stay up to the end, as Help
// does.
struct BackCase {
  const char* name;
  std::vector<Popup> opened;       // in this order
  std::vector<Popup> closedOrder;  // one back key press each
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class LobbyBackKeyTest : public LobbyTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(LobbyBackKeyTest, EachPressClosesOnePopupInTheLobbysOrderThenOffersToQuit) {
  const BackCase& c = GetParam();
  StartLobby(5000);
  LobbyScene* lobby = Lobby();
  for (Popup p : c.opened) Open(lobby, p);
  Settle();
  for (Popup p : c.opened) ASSERT_TRUE(Shown(NodeOf(lobby, p)));

  // Holds what should still be visible. For "SettingsBeforeNotice" it goes from notice and
  // settings to the notice alone after one press, and to empty after two.
  std::vector<Popup> open = c.opened;
  for (Popup expected : c.closedOrder) {
    Back();
    Settle();
    EXPECT_FALSE(Shown(NodeOf(lobby, expected)));
    std::erase(open, expected);
    for (Popup still : open) EXPECT_TRUE(Shown(NodeOf(lobby, still)));
    // The quit question must not appear while a press still had a popup to close.
    EXPECT_FALSE(Shown(lobby->popupExit));
  }
  // With nothing of the list left, the next press asks whether to quit.
  Back();
  Settle();
  EXPECT_TRUE(Shown(lobby->popupExit));
  // A visible dialog is not enough: its OK button needs an action to run.
  EXPECT_TRUE(Dialog(lobby->popupExit)->_okCallback);
  for (Popup still : open) EXPECT_TRUE(Shown(NodeOf(lobby, still)));
}

// The pairs together fix the order settings, notice, profile. The names become part of the test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Orders, LobbyBackKeyTest,
    ::testing::Values(BackCase{"SettingsBeforeNotice",
                               {Popup::Notice, Popup::Setting},
                               {Popup::Setting, Popup::Notice}},
                      BackCase{"NoticeBeforeProfile",
                               {Popup::Persional, Popup::Notice},
                               {Popup::Notice, Popup::Persional}},
                      BackCase{"SettingsBeforeProfile",
                               {Popup::Persional, Popup::Setting},
                               {Popup::Setting, Popup::Persional}},
                      BackCase{"HelpStaysUnderTheExitPopup", {Popup::Help}, {}},
                      BackCase{"NothingOpen", {}, {}}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_F(LobbyTest, BackKeyClosesTheExitPopupAndForgetsItsActionThenOpensItAgainWithQuit) {
  StartLobby(5000);
  LobbyScene* lobby = Lobby();
  ASSERT_TRUE(Tap(lobby->btnExit));
  Settle();
  ASSERT_TRUE(Shown(lobby->popupExit));
  // The same handler serves each opening of the dialog, so an action left over from one opening
  // would still be there at the next.
  DialogHandler* exit = Dialog(lobby->popupExit);
  ASSERT_TRUE(exit->_okCallback);

  Back();
  // Checked before Settle(): the action is dropped at the key press itself, not when the closing
  // animation ends.
  EXPECT_FALSE(exit->_okCallback);
  Settle();
  EXPECT_FALSE(Shown(lobby->popupExit));

  Back();
  Settle();
  ASSERT_TRUE(Shown(lobby->popupExit));
  ASSERT_TRUE(exit->_okCallback);
  // The action it carries is the lobby's quit: the overlay comes up.
  exit->_okCallback();
  EXPECT_TRUE(Shown(lobby->popupLoadScene));
}

TEST_F(LobbyTest, TheBackKeySoundsTheExitButtonsClick) {
  StartLobby(5000);
  LobbyScene* lobby = Lobby();
  // Lets a second pass before the count is read, so the press is measured apart from the lobby's
  // start.
  world.Advance(1);
  const int before = world.audio().playCount();
  Back();
  EXPECT_EQ(world.audio().playCount(), before + 1);
  EXPECT_TRUE(lobby->btnExit->GetComponent<platform::Button>()->audio->isPlaying());
}

// The confirmed exit saves the profile and ends the app as soon as the popup has gone: no bar
// fills on the way out.
TEST_F(LobbyTest, ConfirmingTheExitSavesAndEndsTheAppAsSoonAsThePopupHasGone) {
  StartLobby(5000);
  LobbyScene* lobby = Lobby();
  Protocol::LoginResult::userName() = "Renamed77";
  ASSERT_TRUE(Tap(lobby->btnExit));
  Settle();
  auto* exit = lobby->popupExit->GetComponent<SourthCard::Popups::PopupExitGame>();
  ASSERT_TRUE(Tap(exit->btnOk->node()));
  EXPECT_FALSE(world.engine().quitRequested());
  // The popup slides up for 0.3 s, then the app ends.
  world.Advance(0.3 + kFrame);
  ASSERT_TRUE(world.engine().quitRequested());
  EXPECT_EQ(platform::Prefs::GetString("username0"), "Renamed77");
  EXPECT_FALSE(lobby->progress->activeInHierarchy());
  // A back key press while the app ends changes nothing.
  Back();
  EXPECT_TRUE(Shown(lobby->popupLoadScene));
}

}  // namespace
}  // namespace lobby_test

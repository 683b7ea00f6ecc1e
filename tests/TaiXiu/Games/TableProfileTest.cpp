/*
 * Drives the profile popup at the table through taps and keys, in the headless world the fixture
 * builds. Each test starts with the table open and one frame run, then opens a profile from a
 * seat's avatar. One test renames seat 0, first with a refused name and then with an accepted one;
 * the other compares a computer player's profile with the player's own.
 */
#include <string>

#include "Protocol/LoginResult.h"
#include "TaiXiu/Games/TableFixture.h"
#include "platform/Input.h"

namespace {

using Protocol::LoginResult;

const std::string kProfile = "Popups/PopupPersionalHolder/PopupPersional/";
const std::string kNotice = "Popups/PopupNotifiHolder/PopupNotifi/";

class TableProfileTest : public TableFixture {
 protected:
  void SetUp() override {
    // The base builds the world that Open() loads the table into, so it has to run first.
    TableFixture::SetUp();
    Open();
    world->Frame();
  }

  // A tap on a seat's avatar, and the time for the profile to slide in.
  void OpenProfileOf(int seat) {
    ASSERT_TRUE(world->Tap(Seat(seat)->objAvatar->Path()));
    world->Advance(0.4);
  }
};

TEST_F(TableProfileTest, ANameTooShortGetsTheNoticeOverTheProfileAndAGoodOneNamesTheSeat) {
  const std::string before = LoginResult::userName();
  OpenProfileOf(0);
  ASSERT_TRUE(world->Tap(kProfile + "BtnEditName"));
  // Clears the name already in the field, so that only the typed text is judged.
  for (int i = 0; i < 20; ++i) world->Key(platform::Key::Backspace);
  // Six characters with the spaces, yet refused against a least length of 6: the outer spaces do
  // not count.
  world->Type("  Tú  ");
  world->Key(platform::Key::Enter);
  world->Advance(0.4);

  platform::Node* notice = world->Find(kNotice);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeInHierarchy());
  // The notice names the least length.
  const std::string tooShort = Text("user_lenght");
  // The 5 skips the placeholder {min}, which the notice replaces with 6.
  EXPECT_EQ(world->TextOf(kNotice + "Frame/TxtContent"),
            tooShort.substr(0, tooShort.find("{min}")) + "6" +
                tooShort.substr(tooShort.find("{min}") + 5));
  EXPECT_EQ(world->TextOf(kNotice + "Frame/Titler"), Text("notifi"));
  // It lies over the profile, and takes the taps there.
  EXPECT_TRUE(world->Tap(kNotice + "Frame/BtnSure"));
  world->Advance(0.4);
  EXPECT_FALSE(notice->activeInHierarchy());
  EXPECT_EQ(LoginResult::userName(), before);
  EXPECT_EQ(Seat(0)->txtUserName->text, before);

  // The field is still there with what was typed, for the player to correct.
  ASSERT_TRUE(world->Tap(kProfile + "InputName"));
  // Two presses remove the two trailing spaces, leaving "  Tú" to be completed; the leading spaces
  // stay in the stored name.
  world->Key(platform::Key::Backspace);
  world->Key(platform::Key::Backspace);
  world->Type("ng Lâm");
  world->Key(platform::Key::Enter);
  EXPECT_EQ(LoginResult::userName(), "  Túng Lâm");
  EXPECT_EQ(Seat(0)->txtUserName->text, "  Túng Lâm");
  EXPECT_FALSE(world->Find(kNotice)->activeInHierarchy());
}

TEST_F(TableProfileTest, AComputerPlayersProfileOffersNoRename) {
  OpenProfileOf(3);
  EXPECT_EQ(world->TextOf(kProfile + "TxtUserName"), Seat(3)->UserName());
  EXPECT_FALSE(world->Find(kProfile + "BtnEditName")->activeInHierarchy());
  ASSERT_TRUE(world->Tap(kProfile + "BtnQuit"));
  world->Advance(0.4);
  // The same popup now shows seat 0, so the button hidden for seat 3 must come back.
  OpenProfileOf(0);
  EXPECT_TRUE(world->Find(kProfile + "BtnEditName")->activeInHierarchy());
}

}  // namespace

/*
 * Renames the player through the lobby's profile popup, using taps and key presses. The fixture
 * opens the popup and its edit button, which gives the keyboard to the name field. The tests then
 * type, and read the result from the field, the count label and the login profile. StartEditing
 * has to run first in each test.
 */
#include <string>

#include <gtest/gtest.h>

#include "Lobby/LobbyWorld.h"
#include "Popups/PopupNotifi.h"
#include "Popups/PopupPersional.h"
#include "platform/Node.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

const std::string kProfile = "PopupPersionalHolder/PopupPersional/";

class LobbyRenameTest : public LobbyTest {
 protected:
  void StartEditing() {
    StartLobby(5000, "Tester42");
    ASSERT_TRUE(Tap(Lobby()->btnAvatar));
    Settle();
    ASSERT_TRUE(Tap(world.Find(kProfile + "BtnEditName")));
  }
  platform::InputField* Field() {
    return world.Find(kProfile + "InputName")->GetComponent<platform::InputField>();
  }
  std::string Count() { return world.TextOf(kProfile + "TxtNameCount"); }
};

// A name too short is refused with the least length named, and the player types on at once.
TEST_F(LobbyRenameTest, AShortNameIsRefusedWithTheMinimumAndTheFieldKeepsTheKeyboard) {
  StartEditing();
  // One Backspace per character: "Tester42" has eight, so the field is empty before "Ann" is
  // typed.
  for (int i = 0; i < 8; ++i) world.Key(platform::Key::Backspace);
  world.Type("Ann");
  world.Key(platform::Key::Enter);
  Settle();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Lobby()->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>()->txtContent->text,
            "The name is too short: it needs at least 6 characters.");
  EXPECT_TRUE(Field()->focused());
  // No tap comes before this: "Ann" is still in the field, so "abel" is appended and makes seven
  // characters, above the minimum of 6.
  world.Type("abel");
  EXPECT_EQ(Field()->text(), "Annabel");
  world.Key(platform::Key::Enter);
  EXPECT_EQ(Protocol::LoginResult::userName(), "Annabel");
}

// The count follows every character typed or taken away, up to the field's limit.
TEST_F(LobbyRenameTest, ALiveCountShowsTheCharactersOfTheTwentyAllowed) {
  StartEditing();
  EXPECT_TRUE(world.Find(kProfile + "TxtNameCount")->activeInHierarchy());
  EXPECT_EQ(Count(), "8/20 characters");
  world.Key(platform::Key::Backspace);
  EXPECT_EQ(Count(), "7/20 characters");
  // This letter takes several bytes in UTF-8, so 7 becomes 8 only if characters are counted, not
  // bytes.
  world.Type("ọ");
  EXPECT_EQ(Count(), "8/20 characters");
  // Sixteen characters for twelve free places: 8 + 12 = 20, so "cdef" at the end is dropped.
  world.Type("0123456789abcdef");
  EXPECT_EQ(Count(), "20/20 characters");
  EXPECT_EQ(Field()->text(), "Tester4ọ0123456789ab");
  world.Key(platform::Key::Enter);
  EXPECT_EQ(Protocol::LoginResult::userName(), "Tester4ọ0123456789ab");
  EXPECT_FALSE(world.Find(kProfile + "TxtNameCount")->activeInHierarchy());
}

}  // namespace
}  // namespace lobby_test

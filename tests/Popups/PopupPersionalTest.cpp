/*
 * Exercises the profile popup through taps, typing and keys, and follows a new name from the input
 * field to LoginResult, the stored key and the label. The fixture builds the popup, OpenOwn shows
 * it filled with the player's data, and StartEditing taps the rename button, so they are called in
 * that order. Two stages guard a name: the field drops characters as they are typed, and Enter
 * checks the whole text before anything is stored. LoginResult is shared state, so a rename lasts
 * into the next pass of a loop unless the test resets it.
 */
#include <string>

#include "GameCore/UI/ShrinkToFit.h"
#include "Popups/PopupFixture.h"
#include "Popups/PopupPersional.h"
#include "Protocol/LoginResult.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace popup_test {
namespace {

using Brivane::Popups::PopupPersional;
using Brivane::Protocol::LoginResult;

const std::string kPath = "PopupPersionalHolder/PopupPersional/";

// userName() hands out a reference to shared state, so SetUp overwrites the name for every test.
// The base SetUp runs first, then the popup is built and the pointers into it are looked up.
class ProfileTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    LoginResult::userName() = "OldName";
    BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupPersional(root); });
    profile = popup->GetComponent<PopupPersional>();
    field = world.Find(kPath + "InputName")->GetComponent<platform::InputField>();
  }
  // The lobby's way of opening the player's own profile.
  void OpenOwn(bool editable = true) {
    // The lambda given to Show fills in the profile. The wait afterwards equals the opening time
    // of this popup, so taps and checks come once it has arrived.
    profile->Show([&] {
      profile->SetInfo(LoginResult::userName(), "GUI_8", 5000, 1);
      profile->SetEditName(editable);
    });
    Past(0.3);
  }
  // ASSERT_TRUE needs a function returning void, and a failed tap leaves only this helper, not the
  // calling test.
  void StartEditing() { ASSERT_TRUE(world.Tap(kPath + "BtnEditName")); }

  platform::Node* popup = nullptr;
  PopupPersional* profile = nullptr;
  platform::InputField* field = nullptr;
};

TEST_F(ProfileTest, ShowsTheProfileGivenToIt) {
  OpenOwn();
  EXPECT_EQ(world.TextOf(kPath + "Titler"), "en:profile_titler");
  EXPECT_EQ(world.TextOf(kPath + "TxtUserName"), "OldName");
  EXPECT_EQ(world.TextOf(kPath + "TxtGold"), "en:gold : 5K");
  EXPECT_EQ(world.TextOf(kPath + "TxtLevel"), "en:level : 1");
  const platform::Sprite* avatar =
      world.Find(kPath + "Avatar")->GetComponent<platform::Image>()->sprite;
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->name, "GUI_8");
  EXPECT_FALSE(field->node()->activeSelf());
  EXPECT_EQ(field->placeholder->text, "en:input_name_hint");
}

// Length is judged on the trimmed name, but the untrimmed text is stored. "  abc  " is seven
// characters long yet counts as three and is refused; " abcdef " counts as six and is stored with
// both spaces.
TEST_F(ProfileTest, NameNeedsSixCharactersOnceTrimmedAndIsStoredExactlyAsTyped) {
  struct Case {
    const char* typed;
    bool accepted;
    // Default for the rows that are too short; the emoji row overrides it because it is refused
    // for another reason.
    const char* notice = "en:user_lenght";  // of a refused name
  };
  const Case cases[] = {
      {"  abc  ", false},
      {"abcde", false},
      {"abcdef", true},
      {" abcdef ", true},        // kept with its spaces
      {"Nguyễn Văn Anh", true},  // Vietnamese, as typed
      {"ễễễễễ", false},          // five letters, however many bytes
      {"\xe3\x80\x80"
       "abcde"
       "\xe3\x80\x80",
       false},                           // ideographic spaces are spaces too
      {"Nguye\xcc\x82\xcc\x83n", true},  // the accents as separate characters, as typed
      // Long enough, but emoji would be drawn as boxes: a name the game cannot show.
      {"\xf0\x9f\x8e\xb2\xf0\x9f\x8e\xb2\xf0\x9f\x8e\xb2", false, "en:name_char_refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // All cases share one popup and one scene, so the name, the stored key and the counters go
    // back to a known state first; an accepted name would otherwise leak into the next case.
    LoginResult::userName() = "OldName";
    platform::Prefs::DeleteKey("username0");
    scene->notices.clear();
    scene->infoUpdates = 0;
    OpenOwn();
    StartEditing();
    ASSERT_TRUE(field->node()->activeSelf());
    EXPECT_EQ(field->text(), "OldName");
    // SetText puts the text in whole, whereas typing drops characters the fonts cannot draw. That
    // is how the emoji row gets as far as the check made on Enter.
    field->SetText(c.typed);
    world.Key(platform::Key::Enter);

    if (c.accepted) {
      EXPECT_EQ(LoginResult::userName(), c.typed);
      EXPECT_EQ(platform::Prefs::GetString("username0"), c.typed);
      EXPECT_EQ(world.TextOf(kPath + "TxtUserName"), c.typed);
      EXPECT_FALSE(field->node()->activeSelf());
      EXPECT_EQ(scene->infoUpdates, 1);
      EXPECT_TRUE(scene->notices.empty());
    } else {
      EXPECT_EQ(LoginResult::userName(), "OldName");
      EXPECT_FALSE(platform::Prefs::HasKey("username0"));
      EXPECT_EQ(world.TextOf(kPath + "TxtUserName"), "OldName");
      EXPECT_TRUE(field->node()->activeSelf());  // still open for a correction
      EXPECT_EQ(field->text(), c.typed);
      EXPECT_EQ(scene->infoUpdates, 0);
      ASSERT_EQ(scene->notices.size(), 1u);
      EXPECT_EQ(scene->notices[0].titler, "en:notifi");
      EXPECT_EQ(scene->notices[0].content, c.notice);
      EXPECT_TRUE(scene->notices[0].isOne);
      EXPECT_FALSE(scene->notices[0].isCloseParent);
    }
    // After a refusal the field is still open here, so this also checks that closing the popup
    // ends the editing.
    profile->Close();
    Past(0.3);
    EXPECT_FALSE(field->node()->activeSelf());
  }
}

TEST_F(ProfileTest, FieldTakesTwentyCharactersAndNoLineBreaksOrControls) {
  OpenOwn();
  StartEditing();
  field->SetText("");
  // The line break and the tab are dropped but the spaces after them stay. "Trần Thị Bích" is 13
  // characters, " Ngọc" brings it to 18, and " H" fills the limit of 20; the rest is ignored.
  world.Type("Trần Thị Bích\n Ngọc\t Hoàng Anh Khoa");
  const std::string kept = "Trần Thị Bích Ngọc H";  // twenty characters
  EXPECT_EQ(field->text(), kept);
  // The limit counts code points, not bytes: these twenty characters take 27 bytes in UTF-8.
  EXPECT_EQ(platform::CountCodePoints(field->text()), PopupPersional::kMaxNameLength);
  world.Type("xyz");
  EXPECT_EQ(field->text(), kept);
  world.Key(platform::Key::Enter);
  EXPECT_EQ(LoginResult::userName(), kept);
  EXPECT_EQ(platform::Prefs::GetString("username0"), kept);
}

TEST_F(ProfileTest, LongNamesShrinkToStayOnTheirLineAndShortOnesKeepTheirSize) {
  // Measures the text at the label's current size and weight against the width of its node, with
  // half a unit of tolerance for rounding.
  auto fits = [&](platform::Label* label) {
    const float width =
        world.engine().renderer().MeasureText(label->text, label->fontSize, label->bold).x;
    return width <= label->node()->size.x + 0.5f;
  };
  auto* name = world.Find(kPath + "TxtUserName")->GetComponent<platform::Label>();
  LoginResult::userName() = "Ann Lee";
  OpenOwn();
  // Taken while a short name is shown, as the reference for the shrunk size, for the readable
  // minimum and for the return to full size at the end.
  const float full = name->fontSize;
  std::string wide;  // twenty broad letters
  for (int i = 0; i < PopupPersional::kMaxNameLength; ++i) wide += "Ễ";
  profile->SetInfo(wide, "GUI_8", 5000, 1);
  EXPECT_LT(name->fontSize, full);
  EXPECT_TRUE(fits(name));
  StartEditing();
  field->SetText("");
  world.Type(wide);
  EXPECT_TRUE(fits(field->textComponent));
  world.Key(platform::Key::Enter);
  // Kept whole, shown cut after whole letters at a size still readable.
  EXPECT_EQ(LoginResult::userName(), wide);
  // The ellipsis is three bytes in UTF-8, so size minus 3 is the length of the part of the name
  // still shown. The check for more than 3 comes first because size is unsigned and the
  // subtraction would wrap on a shorter text.
  ASSERT_GT(name->text.size(), 3u);
  EXPECT_EQ(name->text.substr(name->text.size() - 3), "\u2026");
  EXPECT_EQ(wide.compare(0, name->text.size() - 3, name->text, 0, name->text.size() - 3), 0);
  // A remainder of 0 means the cut fell between letters and not inside the bytes of one.
  EXPECT_EQ((name->text.size() - 3) % std::string("Ễ").size(), 0u) << name->text;
  EXPECT_GE(name->fontSize, ::Core::UI::ShrinkToFit::ReadableNameSize(full));
  EXPECT_TRUE(fits(name));
  // A short name must bring back the full size, so shrinking has to start from the original size
  // and not from the last shrunk one.
  profile->SetInfo("Ann Lee", "GUI_8", 5000, 1);
  EXPECT_FLOAT_EQ(name->fontSize, full);
}

TEST_F(ProfileTest, AnotherPlayersProfileOffersNoRenameAndEditingStaysShut) {
  platform::Node* button = world.Find(kPath + "BtnEditName");
  OpenOwn(false);
  EXPECT_FALSE(button->activeInHierarchy()) << "a computer player's profile has no rename button";
  // Reached all the same, the edit does nothing, not even a click.
  const int clicks = world.audio().playCount();
  // Called directly because the button is inactive and cannot be tapped; the method itself has to
  // refuse as well.
  profile->OnEditName();
  EXPECT_EQ(world.audio().playCount(), clicks);
  EXPECT_FALSE(field->node()->activeSelf());
  world.Type("abcdefgh");
  EXPECT_EQ(LoginResult::userName(), "OldName");
  profile->Close();
  Past(0.3);

  // The player's own profile, shown next, offers it again.
  OpenOwn(true);
  EXPECT_TRUE(button->activeInHierarchy());
  StartEditing();
  EXPECT_GT(world.audio().playCount(), clicks);
  EXPECT_TRUE(field->node()->activeSelf());
}

TEST_F(ProfileTest, EscapeWhileTypingGivesUpTheNewName) {
  OpenOwn();
  StartEditing();
  world.Type("Somebody Else");
  // Back is handled by the editing first: it restores the old text and closes the field, while the
  // popup stays open.
  world.Key(platform::Key::Back);
  EXPECT_FALSE(field->node()->activeSelf());
  EXPECT_EQ(field->text(), "OldName");
  EXPECT_EQ(LoginResult::userName(), "OldName");
  EXPECT_FALSE(platform::Prefs::HasKey("username0"));
  EXPECT_EQ(world.TextOf(kPath + "TxtUserName"), "OldName");
  EXPECT_EQ(scene->infoUpdates, 0);
  EXPECT_TRUE(scene->notices.empty()) << "giving up is no mistake to point out";
  EXPECT_TRUE(popup->activeSelf()) << "only the editing ends";

  // A new edit starts again from the stored name, and Enter keeps what was typed.
  StartEditing();
  EXPECT_EQ(field->text(), "OldName");
  // Typing continues after the text already in the field, so "OldName" and "s Friend" give
  // "OldNames Friend", 15 characters and within the limit.
  world.Type("s Friend");
  world.Key(platform::Key::Enter);
  EXPECT_EQ(LoginResult::userName(), "OldNames Friend");
  EXPECT_EQ(platform::Prefs::GetString("username0"), "OldNames Friend");
}

TEST_F(ProfileTest, FieldRefusesWhatTheFontsCannotDrawWithAHint) {
  auto* hint = world.Find(kPath + "TxtNameHint");
  ASSERT_NE(hint, nullptr);
  OpenOwn();
  StartEditing();
  field->SetText("");
  EXPECT_FALSE(hint->activeInHierarchy());
  // Every letter of the Vietnamese alphabet, with every tone, in both cases.
  const std::string vietnamese[] = {"aàáảãạăằắẳẵặâầấẩẫậbcdđeèéẻẽẹêềếểễệghiìíỉĩịklmn",
                                    "oòóỏõọôồốổỗộơờớởỡợpqrstuùúủũụưừứửữựvxyỳýỷỹỵ",
                                    "AÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬBCDĐEÈÉẺẼẸÊỀẾỂỄỆGHIÌÍỈĨỊKLMN",
                                    "OÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢPQRSTUÙÚỦŨỤƯỪỨỬỮỰVXYỲÝỶỸỴ"};
  for (const std::string& letters : vietnamese) {
    for (size_t i = 0; i < letters.size();) {
      size_t n = 1;
      // Bytes of the form 10xxxxxx continue a UTF-8 character, so n grows to the whole letter. For
      // "đ", bytes c4 91, the second one matches and n becomes 2.
      while (i + n < letters.size() && (static_cast<unsigned char>(letters[i + n]) & 0xc0) == 0x80)
        ++n;
      const std::string letter = letters.substr(i, n);
      i += n;
      // Emptied for each letter; otherwise the limit of twenty characters would soon block the
      // typing and hide a refused letter.
      field->SetText("");
      world.Type(letter);
      EXPECT_EQ(field->text(), letter);
    }
  }
  EXPECT_FALSE(hint->activeInHierarchy());

  struct Refused {
    const char* what;
    const char* typed;
  };
  const Refused refused[] = {
      {"replacement character", "\xef\xbf\xbd"},
      {"emoji", "\xf0\x9f\x8e\xb2"},
      {"Arabic, written right to left", "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"},
      {"Hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"},
      {"Chinese", "\xe4\xb8\xad"},
      {"a right-to-left mark", "\xe2\x80\x8f"},
      {"a zero-width joiner", "\xe2\x80\x8d"},
      {"an accent with no letter under it", "\xcc\x81"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    field->SetText("");
    OpenOwn();
    StartEditing();
    // Editing starts with the current name, which is "Lan Anh" after the first case, so the field
    // is cleared again before typing.
    field->SetText("");
    // The refused text sits in the middle to show that only it is dropped and typing goes on after
    // it. The lone accent follows a space here, so it has no letter to join.
    world.Type(std::string("Lan ") + r.typed + "Anh");
    EXPECT_EQ(field->text(), "Lan Anh");
    EXPECT_TRUE(hint->activeInHierarchy());
    EXPECT_EQ(world.TextOf(kPath + "TxtNameHint"), "en:name_char_refused");
    world.Key(platform::Key::Enter);
    EXPECT_EQ(LoginResult::userName(), "Lan Anh");
    EXPECT_FALSE(hint->activeInHierarchy()) << "the hint goes with the editing";
  }
}

}  // namespace
}  // namespace popup_test

#include <string>

#include "Popups/PopupPersional.h"
#include "Protocol/LoginResult.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "Popups/PopupFixture.h"

namespace popup_test {
namespace {

using Brivane::Popups::PopupPersional;
using Brivane::Protocol::LoginResult;

const std::string kPath = "PopupPersionalHolder/PopupPersional/";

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
    profile->Show([&] {
      profile->SetInfo(LoginResult::userName(), "GUI_8", 5000, 1);
      profile->SetEditName(editable);
    });
    Past(0.3);
  }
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

TEST_F(ProfileTest, NameNeedsSixCharactersOnceTrimmedAndIsStoredExactlyAsTyped) {
  struct Case {
    const char* typed;
    bool accepted;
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
       false},  // ideographic spaces are spaces too
      {"\xf0\x9f\x8e\xb2\xf0\x9f\x8e\xb2\xf0\x9f\x8e\xb2", true},  // three dice: six UTF-16 units
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    LoginResult::userName() = "OldName";
    platform::Prefs::DeleteKey("username0");
    scene->notices.clear();
    scene->infoUpdates = 0;
    OpenOwn();
    StartEditing();
    ASSERT_TRUE(field->node()->activeSelf());
    EXPECT_EQ(field->text(), "OldName");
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
      EXPECT_EQ(scene->notices[0].content, "en:user_lenght");
      EXPECT_TRUE(scene->notices[0].isOne);
      EXPECT_FALSE(scene->notices[0].isCloseParent);
    }
    profile->Close();
    Past(0.3);
    EXPECT_FALSE(field->node()->activeSelf());
  }
}

TEST_F(ProfileTest, FieldTakesTwentyCharactersAndNoLineBreaksOrControls) {
  OpenOwn();
  StartEditing();
  field->SetText("");
  world.Type("Trần Thị Bích\n Ngọc\t Hoàng Anh Khoa");
  const std::string kept = "Trần Thị Bích Ngọc H";  // twenty characters
  EXPECT_EQ(field->text(), kept);
  EXPECT_EQ(platform::CountCodePoints(field->text()), PopupPersional::kMaxNameLength);
  world.Type("xyz");
  EXPECT_EQ(field->text(), kept);
  world.Key(platform::Key::Enter);
  EXPECT_EQ(LoginResult::userName(), kept);
  EXPECT_EQ(platform::Prefs::GetString("username0"), kept);
}

TEST_F(ProfileTest, LongNamesShrinkToStayOnTheirLineAndShortOnesKeepTheirSize) {
  auto fits = [&](platform::Label* label) {
    const float width =
        world.engine().renderer().MeasureText(label->text, label->fontSize, label->bold).x;
    return width <= label->node()->size.x + 0.5f;
  };
  auto* name = world.Find(kPath + "TxtUserName")->GetComponent<platform::Label>();
  LoginResult::userName() = "Ann Lee";
  OpenOwn();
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
  EXPECT_EQ(name->text, wide);
  EXPECT_TRUE(fits(name));
  profile->SetInfo("Ann Lee", "GUI_8", 5000, 1);
  EXPECT_FLOAT_EQ(name->fontSize, full);
}

TEST_F(ProfileTest, EditButtonDoesNothingWhenEditingIsNotAllowed) {
  OpenOwn(false);
  StartEditing();
  EXPECT_FALSE(field->node()->activeSelf());
  world.Type("abcdefgh");
  EXPECT_EQ(LoginResult::userName(), "OldName");
}

}  // namespace
}  // namespace popup_test

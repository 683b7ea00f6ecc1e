/*
 * Checks which popup buttons click when tapped, that an open popup holds back taps meant for the
 * screen behind it, and that the help and the captions exist in both languages. The button tests
 * are parameterized: a Press names the function that builds a popup, the path of one button and an
 * optional step that prepares the popup, and each test builds a new world, shows the popup, taps
 * and compares the count of sounds played. The popup tests that check wording use the short test
 * texts, while the PopupTexts tests read the shipped ones. Sound and language are static state, so
 * each is set right where a test depends on it.
 */
#include <string>
#include <vector>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "Popups/PopupFixture.h"
#include "Popups/PopupHelp.h"
#include "Popups/PopupPersional.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace popup_test {
namespace {

using Builder = platform::Node* (*)(platform::Node*);

// One button to tap. Each Press in a suite's list becomes a test of its own.
struct Press {
  Builder build;
  const char* button;                                // path from the screen root
  void (*prepare)(platform::Node* popup) = nullptr;  // what the opener hands the popup
};

// The lobby's showing of the player's own profile, which may be renamed.
void AllowRename(platform::Node* popup) {
  popup->GetComponent<Brivane::Popups::PopupPersional>()->SetEditName(true);
}

// GoogleTest finds this by its name and argument type and uses it to describe the parameter.
// Without it, a failure would show the raw bytes of the struct instead of the button's path.
void PrintTo(const Press& p, std::ostream* os) { *os << p.button; }

// Takes its set-up from PopupTest and adds the parameter, so the same fixture serves plain and
// parameterized tests.
class ButtonClick : public PopupTest, public ::testing::WithParamInterface<Press> {};

// Every button answers with its own click before it acts, and stays silent while sound is off.
TEST_P(ButtonClick, PlaysItsClickThroughTheSoundGate) {
  const Press& p = GetParam();
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    // The tap acts on the popup and may close it, so the pass with sound off needs a new world and
    // not the one used with sound on.
    TestWorld fresh;
    platform::Node* popup = nullptr;
    fresh.Build([&](platform::Node* root) { popup = p.build(root); });
    Show(popup);
    // Runs once the popup is shown and before the button is looked at. The rename button stays
    // hidden until renaming is allowed, and a hidden button could not be tapped.
    if (p.prepare) p.prepare(popup);
    fresh.Advance(0.5);
    auto* button = fresh.Find(p.button)->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->audio, nullptr);
    EXPECT_NE(button->audio->clip, nullptr);
    // Set as the last thing before the count, so that building and showing the popup do not depend
    // on the gate and only the tap is measured.
    Core::Model::SoundManager::isSound() = soundOn;
    const int before = fresh.audio().playCount();
    ASSERT_TRUE(fresh.Tap(p.button));
    // Exactly one more with sound on, so a click played twice fails as well. With sound off the
    // count must not move, although the tap itself still succeeds.
    EXPECT_EQ(fresh.audio().playCount(), before + (soundOn ? 1 : 0));
  }
}

using namespace Scenes::Popups;
// The rename button is the one entry with a preparing step. The others can be tapped as soon as
// their popup is shown.
INSTANTIATE_TEST_SUITE_P(
    EveryButton, ButtonClick,
    ::testing::Values(Press{BuildPopupExitGame, "PopupExitGameHolder/PopupExitGame/BtnOk"},
                      Press{BuildPopupExitGame, "PopupExitGameHolder/PopupExitGame/BtnCancel"},
                      Press{BuildPopupLeaveGame, "PopupLeaveGameHolder/PopupLeaveGame/BtnYes"},
                      Press{BuildPopupLeaveGame, "PopupLeaveGameHolder/PopupLeaveGame/BtnNo"},
                      Press{BuildPopupSetting, "PopupSettingHolder/PopupSetting/BtnOk"},
                      Press{BuildPopupSetting, "PopupSettingHolder/PopupSetting/BtnCancel"},
                      Press{BuildPopupSetting, "PopupSettingHolder/PopupSetting/BtnMusic"},
                      Press{BuildPopupHelp, "PopupHelpHolder/PopupHelp/BtnQuit"},
                      Press{BuildPopupPersional, "PopupPersionalHolder/PopupPersional/BtnQuit"},
                      Press{BuildPopupPersional, "PopupPersionalHolder/PopupPersional/BtnEditName",
                            AllowRename},
                      Press{BuildPopupThongKe, "PopupThongKeHolder/PopupThongKe/BtnQuit"}));

class SilentButton : public PopupTest, public ::testing::WithParamInterface<Press> {};

// The notice, the menu and the table's fold-out panel act without a click of their own.
TEST_P(SilentButton, ActsWithoutAClick) {
  const Press& p = GetParam();
  TestWorld fresh;
  platform::Node* popup = nullptr;
  fresh.Build([&](platform::Node* root) { popup = p.build(root); });
  Show(popup);
  fresh.Advance(0.5);
  // Makes sure the button is really on screen. Silence from a button that could not be reached
  // would prove nothing.
  ASSERT_TRUE(fresh.Find(p.button)->activeInHierarchy());
  const int before = fresh.audio().playCount();
  ASSERT_TRUE(fresh.Tap(p.button));
  EXPECT_EQ(fresh.audio().playCount(), before);
}

INSTANTIATE_TEST_SUITE_P(
    NoticeMenuAndPanel, SilentButton,
    ::testing::Values(Press{BuildPopupNotifi, "PopupNotifiHolder/PopupNotifi/Frame/BtnSure"},
                      Press{BuildPopupMenu, "PopupMenuHolder/PopupMenu/BtnQuit"},
                      Press{BuildPopupMenu, "PopupMenuHolder/PopupMenu/BtnLogOut"},
                      Press{BuildPopupNavigator, "PopupNavigatorHolder/PopupNavigator/BtnLogout"},
                      Press{BuildPopupNavigator, "PopupNavigatorHolder/PopupNavigator/BtnSetting"},
                      Press{BuildPopupNavigator,
                            "PopupNavigatorHolder/PopupNavigator/BtnThongKe"}));

// The backdrop stops a tap from reaching the screen behind an open popup.
TEST_F(PopupTest, OpenPopupKeepsTapsFromTheScreenBehindIt) {
  platform::Button* behind = nullptr;
  platform::Node* popup = nullptr;
  // Counts what the button behind receives, so the result does not rest on the return value of Tap
  // alone.
  int taps = 0;
  BuildScreen([&](platform::Node* root) {
    platform::Node* b = root->AddChild("Behind");
    b->localPosition = {-500, -300};
    b->size = {80, 80};
    behind = b->AddComponent<platform::Button>();
    behind->AddListener([&] { ++taps; });
    popup = Scenes::Popups::BuildPopupSetting(root);
  });
  // Shows that the button can be reached while no popup is open. Without this, the refused tap
  // below could just as well come from a misplaced button. It also accounts for the single tap
  // expected at the end.
  EXPECT_TRUE(world.Tap("Behind"));
  Show(popup);
  Past(0.3);
  EXPECT_FALSE(world.Tap("Behind"));
  EXPECT_EQ(taps, 1);
}

TEST_F(PopupTest, HelpShowsTheRulesInThePlayersLanguage) {
  for (const char* lang : {"vi", "en"}) {
    SCOPED_TRACE(lang);
    TestWorld fresh;
    // Init comes first, then Parse brings in the test texts, and the language is chosen before the
    // popup is built and shown.
    Core::Model::Helper::Init();
    Core::Model::Helper::Parse(kTexts);
    Core::Model::Helper::lang() = lang;
    platform::Node* popup = nullptr;
    fresh.Build([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupHelp(root); });
    Show(popup);
    const std::string path = "PopupHelpHolder/PopupHelp/";
    const bool vi = std::string(lang) == "vi";
    // The rules are the first of the popup's pages.
    EXPECT_EQ(fresh.Find(path + "Rules/TxtContentVN")->activeSelf(), vi);
    // Both rules texts are present in the popup whatever the language, and choosing one means
    // showing its node and hiding the other. That is why the two text checks below hold in both
    // passes, while the title has a single label whose text changes.
    EXPECT_EQ(fresh.Find(path + "Rules/TxtContentEn")->activeSelf(), !vi);
    EXPECT_EQ(fresh.TextOf(path + "Rules/TxtContentVN"), "vi:help_content");
    EXPECT_EQ(fresh.TextOf(path + "Rules/TxtContentEn"), "en:help_content");
    EXPECT_EQ(fresh.TextOf(path + "Titler"), std::string(lang) + ":help_titler");
  }
}

// The shipped texts: every caption the popups look up exists in both languages, and the rules
// name every payout of the board.
TEST(PopupTexts, EveryKeyThePopupsUseIsTranslatedAndTheRulesNameThePayouts) {
  TestWorld world;
  // No Parse(kTexts) follows here, so the lookups below go to the shipped texts.
  Core::Model::Helper::Init();
  for (const char* lang : {"vi", "en"}) {
    SCOPED_TRACE(lang);
    for (const char* key : {"ok",
                            "cancel",
                            "yes",
                            "no",
                            "exit_game",
                            "dialog_pause",
                            "menu_titler",
                            "exit_lobby",
                            "setting",
                            "thong_ke",
                            "thong_ke_titler",
                            "total",
                            "dice",
                            "help_titler",
                            "profile_titler",
                            "input_name_hint",
                            "user_lenght",
                            "notifi",
                            "gold",
                            "level",
                            "tai",
                            "xiu",
                            "help_content",
                            "setting_sound",
                            "setting_music",
                            "edit_name",
                            "leave_game_titler",
                            "leave_game_content",
                            "help_tab_rules",
                            "help_tab_returns",
                            "help_tab_table",
                            "help_table",
                            "returns_heading",
                            "returns_line",
                            "returns_any_triple",
                            "returns_chosen_triple",
                            "returns_triple",
                            "returns_totals",
                            "returns_faces",
                            "returns_face",
                            "stats_tab_charts",
                            "stats_tab_fairness",
                            "fair_visit",
                            "fair_all_time",
                            "fair_games",
                            "fair_faces",
                            "fair_totals",
                            "fair_expected",
                            "fair_figure",
                            "fair_ok",
                            "fair_unusual",
                            "fair_too_few",
                            "road_big",
                            "road_small",
                            "road_neither",
                            "road_streak",
                            "road_last_n",
                            "road_empty"})
      EXPECT_FALSE(Core::Model::Helper::GetText(lang, key).empty()) << key;
    // A copy that can be changed freely. A no-break space takes two bytes in UTF-8, hence the 2 in
    // the replacement, and each round removes one of them, so the loop ends when none is left.
    std::string rules = Core::Model::Helper::GetText(lang, "help_content");
    // Payouts are written with no-break spaces, so that a line never ends inside one.
    for (size_t at; (at = rules.find("\u00a0")) != std::string::npos;) rules.replace(at, 2, " ");
    const bool vi = std::string(lang) == "vi";
    for (int multiplier : {1, 6, 8, 12, 14, 18, 24, 50}) {
      // The two languages put the numbers in opposite order: for 6 the rules must contain "1 ăn 6"
      // in Vietnamese and "6 to 1" in English.
      const std::string payout =
          vi ? "1 ăn " + std::to_string(multiplier) : std::to_string(multiplier) + " to 1";
      EXPECT_NE(rules.find(payout), std::string::npos) << payout;
    }
    EXPECT_NE(rules.find("15"), std::string::npos);  // the betting window
  }
}

// The help's table page names every bet button by the caption it carries and every key it
// answers to, so a player can find in the help what the chip row shows.
TEST(PopupTexts, TheHelpsTablePageNamesEveryBetButtonAndKey) {
  TestWorld world;
  Core::Model::Helper::Init();
  struct Case {
    const char* lang;
    std::vector<std::string> words;
  };
  // The wording of the keys is written out by hand for each language, so rewording the help page
  // means changing these rows too.
  const Case cases[] = {
      {"en", {"1 to 6", "U undo", "C clear", "R or Space", "D double", "right click", "Tab"}},
      {"vi",
       {"1 đến 6", "U rút lại", "C xóa hết", "R hoặc phím cách", "D gấp đôi", "chuột phải", "Tab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    const std::string page = Core::Model::Helper::GetText(c.lang, "help_table");
    // The captions are looked up and not written out, so renaming a button without updating the
    // help page makes this fail.
    for (const char* caption : {"bet_undo", "bet_clear", "bet_rebet", "bet_double"})
      EXPECT_NE(page.find(Core::Model::Helper::GetText(c.lang, caption)), std::string::npos)
          << caption;
    for (const std::string& word : c.words) EXPECT_NE(page.find(word), std::string::npos) << word;
    // The road's colours, as the road draws them.
    for (const char* side : {"road_big", "road_small"})
      EXPECT_NE(page.find(Core::Model::Helper::GetText(c.lang, side)), std::string::npos) << side;
  }
}

}  // namespace
}  // namespace popup_test

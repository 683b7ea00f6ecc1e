/*
 * Checks the text table behind Helper: that the shipped file is complete in both languages, how
 * the game's language is picked, and that lookups answer with an empty text instead of failing.
 * Init fills the table from the resource and picks the language, Parse replaces the table, and
 * GetText reads from it. This state is static, so tests that look at the time before Init, or at a
 * repeated Init, need to begin with a Helper that has not been created.
 */
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/Lang.h"
#include "GameCore/Model/LaunchOptions.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/headless/NullBackends.h"
#include "support/TestWorld.h"

using Core::Model::Helper;
using Core::Model::Lang;
using Core::Model::LaunchOptions;

namespace {

// Every key the screens look up, with the feature that shows it.
const std::vector<std::string> kKeysInUse = {"notifi",
                                             "ok",
                                             "cancel",
                                             "yes",
                                             "no",
                                             "exit_game",
                                             "dialog_pause",
                                             "menu_titler",
                                             "exit_lobby",
                                             "setting",
                                             "thong_ke",
                                             "giftonline_titler",
                                             "time_online",
                                             "get_gift",
                                             "event_online_noti",
                                             "good_luck",
                                             "lost_turn",
                                             "enought_spin",
                                             "spin_faile",
                                             "watch_video_complete",
                                             "profile_titler",
                                             "input_name_hint",
                                             "user_lenght",
                                             "gold",
                                             "level",
                                             "help_titler",
                                             "mission_titler",
                                             "coin",
                                             "lucky_wheel",
                                             "help",
                                             "gift",
                                             "enought_not_enter_table",
                                             "binh_dan",
                                             "thieu_gia",
                                             "dai_gia",
                                             "ta_dien",
                                             "dia_chu",
                                             "the_bet",
                                             "count_player",
                                             "gold_enter_table",
                                             "tai",
                                             "xiu",
                                             "game_start_after",
                                             "second",
                                             "not_time_bet",
                                             "not_bet_game_pause",
                                             "enought_money_bet",
                                             "homedesk_startbet",
                                             "homedesk_cancua",
                                             "thong_ke_titler",
                                             "total",
                                             "dice",
                                             "video_not_ready",
                                             "kick_advertisement",
                                             "watch_video"};

// Lang::systemLocale is a static hook. Clearing it on both sides keeps a locale set by one test
// from deciding the language in another.
class HelperTest : public ::testing::Test {
 protected:
  void SetUp() override { Lang::systemLocale = nullptr; }
  void TearDown() override { Lang::systemLocale = nullptr; }
};

TEST_F(HelperTest, ShippedTableHasEveryKeyInBothLanguages) {
  TestWorld world;
  Helper::Init();
  for (const std::string& key : kKeysInUse) {
    EXPECT_FALSE(Helper::GetText("vi", key).empty()) << "vi " << key;
    EXPECT_FALSE(Helper::GetText("en", key).empty()) << "en " << key;
  }
  // The callers replace these sample amounts by the real ones.
  for (const char* language : {"vi", "en"}) {
    // The number must appear in exactly this form. A translation that wrote "20,000" would leave
    // the callers nothing to replace.
    EXPECT_NE(Helper::GetText(language, "watch_video_complete").find("20000"), std::string::npos);
    EXPECT_NE(Helper::GetText(language, "kick_advertisement").find("10"), std::string::npos);
  }
  // A comparison byte by byte, so it also shows that the accented letters come through loading as
  // UTF-8.
  EXPECT_EQ(Helper::GetText("vi", "tai"), "TÀI");
  EXPECT_EQ(Helper::GetText("vi", "xiu"), "XỈU");
}

TEST_F(HelperTest, ShippedFileIsOneKeyPerLineWithNoDuplicates) {
  // nlohmann keeps the last of two equal keys silently, so a duplicate would hide a text.
  std::ifstream file(std::string(TAIXIU_SOURCE_DIR) + "/assets/text/cod_strings.json");
  // Without this stop a missing file would pass: the loop would read nothing, and two empty sets
  // are equal.
  ASSERT_TRUE(file.good());
  std::string line;
  std::set<std::string> seen[2];
  // No section yet. 0 stands for "vi" and 1 for "en", which are also the indexes into seen.
  int section = -1;
  while (std::getline(file, line)) {
    if (line.find("\"vi\": {") != std::string::npos) section = 0;
    if (line.find("\"en\": {") != std::string::npos) section = 1;
    // With a start position of 0, rfind matches only at the beginning of the line. Entries are
    // recognised by exactly four spaces and a quote, so the check depends on the file's
    // indentation.
    if (line.rfind("    \"", 0) != 0 || section < 0) continue;
    // In a line such as `    "ok": "OK",` the key starts at 5 and its closing quote is at 7, so
    // substr(5, 2) gives "ok".
    const std::string key = line.substr(5, line.find('"', 5) - 5);
    EXPECT_TRUE(seen[section].insert(key).second) << "duplicate " << key;
  }
  // Also catches a key that only one language has and that is not listed in kKeysInUse.
  EXPECT_EQ(seen[0], seen[1]) << "both languages have the same keys";
}

TEST_F(HelperTest, VietnameseDeviceGetsViEveryOtherLanguageEn) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"vi_VN", "vi"}, {"vi", "vi"}, {"en_GB", "en"}, {"fr_FR", "en"},
      {"ja", "en"},    {"", "en"},   {"C", "en"},
  };
  TestWorld world;
  for (const auto& [locale, lang] : cases) {
    // Forgets the language of the previous row, so each locale is judged from the start.
    Helper::ResetForTests();
    // The lambda keeps its own copy of the text, because the hook stays set after this pass of the
    // loop has ended.
    Lang::systemLocale = [locale = std::string(locale)] { return locale; };
    ::setenv("LC_ALL", "C", 1);  // so that the machine's own language cannot decide
    // For an empty locale the choice falls through to the environment. LC_ALL set to "C" names no
    // language either, so the result is the default "en".
    Helper::SetLang();
    ::unsetenv("LC_ALL");
    EXPECT_EQ(Helper::lang(), lang) << locale;
  }
}

TEST_F(HelperTest, SecondInitKeepsTableAndLanguage) {
  TestWorld world;
  LaunchOptions::lang() = "vi";
  Helper::Init();
  ASSERT_EQ(Helper::lang(), "vi");
  const std::string tai = Helper::GetText("tai");
  // Puts a marker text in the table. A second Init that loaded the resource again would overwrite
  // it.
  Helper::Parse(R"({"vi": {"tai": "replaced"}})");
  // Asks for another language, so that a second Init that chose anew would show up as "en".
  LaunchOptions::lang() = "en";
  Helper::Init();
  EXPECT_EQ(Helper::lang(), "vi");
  EXPECT_EQ(Helper::GetText("tai"), "replaced") << "Init must not reload the resource";
  // Makes sure the marker differs from the shipped text, without which the check above would prove
  // nothing.
  EXPECT_NE(tai, "replaced");
}

TEST_F(HelperTest, LookupsNeverFail) {
  TestWorld world;
  // Without a table a lookup still answers, with an empty text.
  EXPECT_EQ(Helper::GetText("tai"), "") << "before Init";
  EXPECT_FALSE(Helper::isCreated());

  // Parse accepts the document because its top level is an object. Entries of the wrong shape,
  // such as the number "n", the object "o" and the flat "vi", are sorted out only when they are
  // looked up.
  ASSERT_TRUE(Helper::Parse(R"({"en": {"a": "A", "n": 5, "o": {"x": "y"}}, "vi": "flat",
                                "de": {"a": "DE"}})"));
  // lang() returns a reference to the current language, which the lookups without a language
  // argument use.
  Helper::lang() = "en";
  EXPECT_EQ(Helper::GetText("a"), "A");
  EXPECT_EQ(Helper::GetText("vi", "a"), "") << "a language that is not an object";
  EXPECT_EQ(Helper::GetText("de", "a"), "DE") << "any language of the table can be asked";
  EXPECT_EQ(Helper::GetText("missing"), "");
  EXPECT_EQ(Helper::GetText("n"), "") << "not a text";
  EXPECT_EQ(Helper::GetText("o"), "");
  EXPECT_EQ(Helper::GetText("zz", "a"), "");

  // In turn: nothing at all, an array, a bare string, an object without its last brace, and a byte
  // that is not valid UTF-8. A failed Parse leaves no old texts behind, so "a" no longer gives the
  // "A" of the table above.
  for (const char* bad :
       {"", "[]", "\"text\"", "{\"en\": {\"a\": \"A\"}", "{\"en\": {\"a\": \"\xff\"}}"}) {
    EXPECT_FALSE(Helper::Parse(bad)) << bad;
    EXPECT_EQ(Helper::GetText("en", "a"), "") << bad;
  }
}

TEST_F(HelperTest, InitWithoutTheResourceGivesEmptyTexts) {
  platform::EngineConfig config;
  // No directory of this name is expected, so the text resource cannot be found.
  config.assetRoot = "/nonexistent";
  platform::UseNullBackends(config);
  platform::Engine bare(std::move(config));
  Helper::Init();
  // isCreated tells that Init has run, not that there are any texts.
  EXPECT_TRUE(Helper::isCreated());
  EXPECT_EQ(Helper::GetText("ok"), "");
}

}  // namespace

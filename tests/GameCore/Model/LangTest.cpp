/*
 * Checks how Lang finds the device's language: the launch option comes first, then the window
 * system's locale, then the environment, and "Error" stands for no answer. The fixture empties
 * these sources before each test, so a test sees only what it sets itself, and afterwards it
 * restores the environment for the rest of the process.
 */
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Model/Lang.h"
#include "GameCore/Model/LaunchOptions.h"
#include "support/TestWorld.h"

using Core::Model::Lang;
using Core::Model::LaunchOptions;

namespace {

// Clears every source of the device language and puts the environment back afterwards.
class LangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // Copies the text, since the pointer from getenv may not survive the change that follows. An
      // unset variable is kept apart from an empty one, so it can be unset again later.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    Lang::systemLocale = nullptr;
  }
  void TearDown() override {
    // saved_ was filled in the order of kVariables, so equal indexes belong together.
    for (size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i])
        ::setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(kVariables[i]);
    }
    Lang::systemLocale = nullptr;
  }
  // A run of the game, whose command line gave no language.
  TestWorld world;
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LangTest, LanguagePartOfLocaleNames) {
  // The part before "_", "-", "." or "@" counts, in lower case, and only if it is two or three
  // letters long. "fil_PH" gives "fil", while "v", "vi1" and "english" give nothing.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"vi_VN.UTF-8", "vi"}, {"vi-VN", "vi"},    {"VI", "vi"}, {"en_US@euro", "en"},
      {"fil_PH", "fil"},     {"de.UTF-8", "de"}, {"C", ""},    {"POSIX", ""},
      {"C.UTF-8", ""},       {"", ""},           {"v", ""},    {"vi1", ""},
      {"english", ""},       {"_VN", ""},
  };
  for (const auto& [locale, code] : cases)
    EXPECT_EQ(Lang::LanguageOfLocale(locale), code) << locale;
}

TEST_F(LangTest, OptionThenWindowSystemThenEnvironment) {
  // From here each step adds a stronger source and leaves the weaker ones set, so every new answer
  // proves the precedence.
  EXPECT_EQ(Lang::GetLanguage(), "Error");

  ::setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Lang::GetLanguage(), "fr");
  ::setenv("LC_MESSAGES", "de_DE", 1);
  EXPECT_EQ(Lang::GetLanguage(), "de");
  ::setenv("LC_ALL", "vi_VN.UTF-8", 1);
  EXPECT_EQ(Lang::GetLanguage(), "vi");

  Lang::systemLocale = [] { return std::string("ja_JP"); };
  // LC_ALL still says Vietnamese at this point and is outranked.
  EXPECT_EQ(Lang::GetLanguage(), "ja");
  // A window system that cannot tell leaves the choice to the environment.
  Lang::systemLocale = [] { return std::string(); };
  EXPECT_EQ(Lang::GetLanguage(), "vi");

  LaunchOptions::lang() = "en";
  EXPECT_EQ(Lang::GetLanguage(), "en");
}

TEST_F(LangTest, UnusableEnvironmentIsAnError) {
  ::setenv("LANG", "vi_VN.UTF-8", 1);
  ::setenv("LC_ALL", "C", 1);  // LC_ALL wins even when it names no language
  // LANG alone would have given "vi". The search does not go on to it once LC_ALL is set.
  EXPECT_EQ(Lang::GetLanguage(), "Error");
  EXPECT_EQ(Lang::GetISO3Language(), "Error");
}

TEST_F(LangTest, ThreeLetterCodes) {
  // "iw" and "in" are the older codes for Hebrew and Indonesian and get the same three letters as
  // their modern forms.
  for (const auto& [two, three] : std::vector<std::pair<const char*, const char*>>{
           {"vi", "vie"}, {"en", "eng"}, {"iw", "heb"}, {"in", "ind"}, {"zh", "zho"}}) {
    LaunchOptions::lang() = two;
    EXPECT_EQ(Lang::GetISO3Language(), three) << two;
  }
  // Well formed, but without a three-letter code, so the answer is the error word and not an empty
  // text.
  LaunchOptions::lang() = "xx";
  EXPECT_EQ(Lang::GetISO3Language(), "Error");
}

}  // namespace

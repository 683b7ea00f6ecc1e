/*
 * Checks ParseOptions without starting the game. Split turns a command line into words, and tables
 * pair a line either with a check of the resulting options or with part of the expected error. The
 * tests look at ok() before they go on to the options of a good line or the message of a bad one.
 * At the end the help text is searched for option names.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <sstream>

using app::ParseOptions;

namespace {

// Cuts at white space and knows no quotes, so a value in these tables cannot contain a space;
// "--data-dir=" stays one word with an empty value.
std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(Options, NothingGivenMeansAWindowOfTheUsualSize) {
  const auto r = ParseOptions({});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_FALSE(r.options.headless);
  // No seed is a state of its own, distinct from a seed of 0.
  EXPECT_FALSE(r.options.seed.has_value());
  EXPECT_EQ(r.options.width, 1280);
  EXPECT_EQ(r.options.height, 720);
  EXPECT_EQ(r.options.tier, 1);
  EXPECT_EQ(r.options.ads, "all");
  // 0 here means that no rate was given; on the command line --fps 0 is refused.
  EXPECT_EQ(r.options.fps, 0);
  EXPECT_TRUE(r.options.screenshots.empty());
}

TEST(Options, GoodCommandLinesFillTheirFields) {
  struct Case {
    // Both spellings occur in the table, "--lang en" and "--lang=vi".
    const char* line;
    std::function<void(const app::AppOptions&)> check;
  };
  const Case cases[] = {
      {"--headless --seed 42",
       [](auto& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.seed, 42u);
       }},
      {"--seed=18446744073709551615", [](auto& o) { EXPECT_EQ(o.seed, UINT64_MAX); }},
      {"--data-dir /tmp/x --lang en",
       [](auto& o) {
         EXPECT_EQ(o.dataDir, "/tmp/x");
         EXPECT_EQ(o.lang, "en");
       }},
      {"--lang=vi --scene DiskShakeScene --tier 5",
       [](auto& o) {
         EXPECT_EQ(o.lang, "vi");
         EXPECT_EQ(o.scene, "DiskShakeScene");
         EXPECT_EQ(o.tier, 5);
       }},
      {"--screenshot a.png --at 2 --screenshot b.png --at=0.25",
       [](auto& o) {
         // An --at belongs to the screenshot before it. The ASSERT guards the indexing below; it
         // leaves only this lambda, not the whole test.
         ASSERT_EQ(o.screenshots.size(), 2u);
         EXPECT_EQ(o.screenshots[0].file, "a.png");
         EXPECT_EQ(o.screenshots[0].at, 2.0);
         EXPECT_EQ(o.screenshots[1].file, "b.png");
         EXPECT_EQ(o.screenshots[1].at, 0.25);
       }},
      {"--autoplay --sim 1000",
       [](auto& o) {
         EXPECT_TRUE(o.autoplay);
         EXPECT_EQ(o.sim, 1000);
       }},
      {"--fps 30 --frames 600",
       [](auto& o) {
         EXPECT_EQ(o.fps, 30);
         EXPECT_EQ(o.frames, 600);
       }},
      {"--window 800x1280 --fullscreen",
       [](auto& o) {
         EXPECT_EQ(o.width, 800);
         EXPECT_EQ(o.height, 1280);
         EXPECT_TRUE(o.fullscreen);
       }},
      {"--window=2400X1080",
       [](auto& o) {
         // A capital X separates the two sizes as well.
         EXPECT_EQ(o.width, 2400);
         EXPECT_EQ(o.height, 1080);
       }},
      {"--tier 2 --tier 3", [](auto& o) { EXPECT_EQ(o.tier, 3); }},  // the last one counts
      {"--ads none", [](auto& o) { EXPECT_EQ(o.ads, "none"); }},
      {"--ads=failing", [](auto& o) { EXPECT_EQ(o.ads, "failing"); }},
      {"--help", [](auto& o) { EXPECT_TRUE(o.help); }},
      {"-h", [](auto& o) { EXPECT_TRUE(o.help); }},
      {"--version", [](auto& o) { EXPECT_TRUE(o.version); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto r = ParseOptions(Split(c.line));
    // A refused line ends the whole test, so later cases do not run.
    ASSERT_TRUE(r.ok()) << r.error;
    c.check(r.options);
  }
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  // The second text need only occur somewhere in the error, so a fragment such as "from 1 to 5" is
  // enough. 18446744073709551616 is one more than a 64-bit seed can hold. After --seed the word
  // --headless does not count as a value, while -1 is taken as one and then refused as a number.
  const std::pair<const char*, const char*> cases[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"stray", "unexpected argument 'stray'"},
      {"--seed", "--seed needs a value"},
      {"--seed --headless", "--seed needs a value"},
      {"--seed -1", "--seed must be a whole number"},
      {"--seed 12abc", "--seed must be a whole number"},
      {"--seed 18446744073709551616", "--seed must be a whole number"},
      {"--headless=yes", "--headless takes no value"},
      {"--lang fr", "--lang must be vi or en, not 'fr'"},
      {"--tier 0", "--tier must be a whole number from 1 to 5, not '0'"},
      {"--tier 6", "from 1 to 5"},
      {"--tier 2.5", "from 1 to 5"},
      {"--fps 0", "--fps must be a whole number from 1 to 1000"},
      {"--frames 0", "--frames must be"},
      {"--sim -5", "--sim must be"},
      {"--window 1280", "--window must be WIDTHxHEIGHT"},
      {"--window 10x10", "--window must be WIDTHxHEIGHT"},
      {"--window axb", "--window must be WIDTHxHEIGHT"},
      {"--at 3", "--at 3 follows no --screenshot FILE"},
      {"--screenshot a.png", "--screenshot a.png has no --at SECONDS"},
      {"--screenshot a.png --screenshot b.png --at 1", "--screenshot a.png has no --at"},
      {"--screenshot a.png --at 1 --at 2", "--at 2 follows no --screenshot"},
      {"--screenshot a.png --at -1", "--at must be a number of seconds from 0, not '-1'"},
      {"--screenshot a.png --at nan", "--at must be a number of seconds"},
      {"--data-dir=", "--data-dir needs a folder"},
      {"--scene=", "--scene needs a screen name"},
      {"--ads some", "--ads must be all, none, rewarded or failing, not 'some'"},
      {"--ads", "--ads needs a value"},
  };
  for (auto [line, message] : cases) {
    SCOPED_TRACE(line);
    const auto r = ParseOptions(Split(line));
    ASSERT_FALSE(r.ok());
    // find gives npos when the fragment is missing, and the real error is printed then.
    EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
  }
}

TEST(Options, HelpNamesEveryOption) {
  const std::string help = app::UsageText();
  // Plain substring search: the order and layout of the help are free.
  for (const char* option :
       {"--headless", "--seed", "--data-dir", "--lang", "--scene", "--tier", "--screenshot", "--at",
        "--autoplay", "--sim", "--fps", "--frames", "--window", "--fullscreen", "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace

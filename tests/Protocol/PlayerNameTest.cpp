/*
 * Checks name rules from three sides: a table of accepted and refused names, trimming and length
 * counting, and a sweep over the code points against the game's fonts. The sweep ties validation
 * to drawing, since a character that may follow a letter must have a glyph in both the regular and
 * the bold font. The first two tests need only strings, while the last needs SDL_ttf running
 * before a font is opened.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Protocol/PlayerName.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlLibraries.h"

namespace {

using Brivane::Protocol::PlayerName;

TEST(PlayerName, TakesNamesTheGameCanShowAndNothingElse) {
  struct Case {
    const char* what;
    std::string name;
    bool valid;
  };
  // Some literals are split because a hex escape takes every hex digit after it: \x8b followed
  // directly by Anh would swallow the A. The length limit is met exactly by 4+1+3+1+4+1+4+1+1 = 20
  // characters, and one more letter is refused.
  const std::vector<Case> cases = {
      {"a made-up player", "Player1234", true},
      {"Vietnamese", "Nguyễn Thị Ánh Tuyết", true},
      {"Vietnamese with separate accents", "Nguye\xcc\x82\xcc\x83n Thi\xcc\xa3", true},
      {"other Latin, Greek and Cyrillic", "Ærø Ωμέγα Жора", true},
      {"punctuation, currency and card suits", "“Ace” – ₫100… ♠♥★", true},
      {"short is still a name", "Hùng", true},
      {"twenty characters", "Trần Thị Bích Ngọc H", true},
      {"twenty-one characters", "Trần Thị Bích Ngọc Ha", false},
      {"empty", "", false},
      {"only spaces", "   ", false},
      {"a line break", "Lan\nAnh", false},
      {"a tab", "Lan\tAnh", false},
      {"a control character", std::string("Lan\x01") + "Anh", false},
      {"DEL", "Lan\x7f", false},
      {"a C1 control", "Lan\xc2\x85", false},
      {"the line separator", "Lan\xe2\x80\xa8", false},
      {"the replacement character", "Lan\xef\xbf\xbd", false},
      {"broken UTF-8", "Minh\xc3", false},
      {"an emoji", "Lan \xf0\x9f\x8e\xb2", false},
      {"an emoji made of a heart and its emoji selector", "Lan \xe2\x99\xa5\xef\xb8\x8f", false},
      {"Arabic", "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 Lan", false},
      {"Hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", false},
      {"a right-to-left override",
       "\xe2\x80\xae"
       "Lan",
       false},
      {"a zero-width space",
       "Lan\xe2\x80\x8b"
       "Anh",
       false},
      {"Chinese", "\xe4\xb8\xad\xe6\x96\x87", false},
      {"the soft hyphen",
       "Lan\xc2\xad"
       "Anh",
       false},
      {"an accent first",
       "\xcc\x81"
       "Lan",
       false},
      {"an accent after a space", "Lan \xcc\x81", false},
      {"three accents on one letter", "Lan e\xcc\x82\xcc\x83\xcc\x81", false},
      {"an accent Vietnamese does not use", "Lan e\xcc\x88", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerName::IsValid(c.name), c.valid) << c.what;
}

TEST(PlayerName, TrimsEveryKindOfSpaceAndCountsUtf16Units) {
  EXPECT_EQ(PlayerName::Trim("  Lan Anh \t"), "Lan Anh");
  // U+3000 is three bytes and U+00A0 two, so trimming has to step over whole characters, not
  // single bytes.
  EXPECT_EQ(PlayerName::Trim("\xe3\x80\x80Lan\xc2\xa0"), "Lan");
  EXPECT_EQ(PlayerName::Trim("   "), "");
  EXPECT_EQ(PlayerName::Utf16Length("Ánh"), 3);
  // The separate accent is a unit of its own, so this counts 4 where the precomposed form above
  // counts 3.
  EXPECT_EQ(PlayerName::Utf16Length("A\xcc\x81nh"), 4);
  // A code point above U+FFFF needs a surrogate pair in UTF-16, so one emoji counts as 2.
  EXPECT_EQ(PlayerName::Utf16Length("\xf0\x9f\x8e\xb2"), 2);
}

// Every character a name may hold is drawn by the game's own fonts, regular and bold, and an
// accent typed on its own lands on its letter instead of beside it.
TEST(PlayerName, EveryCharacterItTakesIsDrawnByTheFonts) {
  // Declared before the loop so that it outlives both fonts.
  platform::sdl::SdlLibraries libraries(0);
  ASSERT_TRUE(libraries.ok()) << libraries.error();
  const platform::ResourceCache assets(TAIXIU_ASSET_DIR);
  for (bool bold : {false, true}) {
    TTF_Font* font = TTF_OpenFont(assets.FontPath(bold).c_str(), 32);
    ASSERT_NE(font, nullptr) << assets.FontPath(bold);
    int taken = 0;
    for (char32_t c = 1; c <= 0x10ffff; ++c) {
      // Asked after a letter, because an accent is refused at the start of a name and would
      // otherwise be left out of the sweep.
      if (!PlayerName::MayFollow("a", c)) continue;
      ++taken;
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << std::hex << "U+" << static_cast<int>(c);
    }
    // Keeps the loop from passing emptily if MayFollow refused nearly everything.
    EXPECT_GT(taken, 700) << "Latin, Greek, Cyrillic and their accents";
    // Each accent as Vietnamese puts it on a letter; drawn beside it, it would add its own width.
    for (const char* accented : {"a\xcc\x80", "a\xcc\x81", "a\xcc\x82", "a\xcc\x83", "a\xcc\x86",
                                 "a\xcc\x89", "o\xcc\x9b", "a\xcc\xa3", "a\xcc\x82\xcc\x81"}) {
      int plain = 0, width = 0;
      // The base letter is ASCII, so the first byte alone is the plain letter.
      ASSERT_EQ(TTF_SizeUTF8(font, std::string(accented, 1).c_str(), &plain, nullptr), 0);
      ASSERT_EQ(TTF_SizeUTF8(font, accented, &width, nullptr), 0);
      // A plain width of 16 allows up to 20.
      EXPECT_LE(width, plain + plain / 4) << accented;
    }
    TTF_CloseFont(font);
  }
}

}  // namespace

#include <string>

#include <gtest/gtest.h>

#include "GameCore/UI/ShrinkToFit.h"

namespace {

using Core::UI::ShrinkToFit;

// A name is cut between whole characters: never inside a letter's bytes, never between a
// letter and the accent written after it.
TEST(ShrinkToFit, ACutKeepsWholeCharacters) {
  const struct {
    std::string text;
    std::size_t count;
    std::string kept;
    std::size_t characters;
  } cases[] = {
      {"abc", 2, "ab", 3},
      {"abc", 9, "abc", 3},
      {"", 1, "", 0},
      {"Nguyễn", 5, "Nguyễ", 6},
      {"Đặng", 1, "Đ", 4},
      {"e\u0301a", 1, "e\u0301", 2},              // e and a combining acute accent
      {"a\u0323\u0302b", 1, "a\u0323\u0302", 2},  // a with a dot below and a circumflex
      {"\xE1\xBB", 1, "\xE1", 2},                 // a cut-off sequence goes a byte at a time
      {"\xF0\x9F\x8E\xB2x", 1, "\xF0\x9F\x8E\xB2", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShrinkToFit::Cut(c.text, c.count), c.kept);
    EXPECT_EQ(ShrinkToFit::Characters(c.text), c.characters);
  }
}

}  // namespace

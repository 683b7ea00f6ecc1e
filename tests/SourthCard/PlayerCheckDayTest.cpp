/*
 * Runs a table of small hands through the seat's run builder and compares each result card by
 * card, order included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SourthCard/Game/Player.h"
#include "support/CardNames.h"

namespace {

using CardNames::G;
using CardNames::Gs;
using SourthCard::Game::Player;

// The seat's run builder starts with its card, walks down, then up, and stops at a gap.
TEST(PlayerCheckDay, BuildsTheRunThroughACardDownThenUp) {
  // The `expected` cards stand in the order they are taken. For 6S in 3S 5S 6S, the walk takes 5S
  // and stops, as no four is held.
  struct Case {
    const char* why;
    const char* id;
    const char* hand;
    const char* expected;
  };
  const Case cases[] = {
      {"both ways", "6S", "8H 4S 7D 6S 5C", "6S 5C 4S 7D 8H"},
      {"a second card of the rank just taken is passed over", "6S", "5C 6S 6H 7D", "6S 5C 7D"},
      {"a gap ends the walk up", "4S", "3S 4S 6S 7S", "4S 3S"},
      {"a gap ends the walk down", "6S", "3S 5S 6S", "6S 5S"},
      {"the lowest card has nothing below it", "6S", "6S 7D 8H", "6S 7D 8H"},
      {"a card not held: the walk up starts at the second card", "4S", "5C 5D 6H", "4S 5D 6H"},
      {"the highest card has nothing above it", "KS", "JD QC KS", "KS QC JD"},
  };
  for (const Case& c : cases) {
    // The hand is a changeable copy because the call sorts it.
    std::vector<int> hand = Gs(c.hand);
    EXPECT_EQ(Player::CheckDay(G(c.id), hand), Gs(c.expected)) << c.why;
    EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end())) << c.why << ": sorted in place";
  }
}

}  // namespace

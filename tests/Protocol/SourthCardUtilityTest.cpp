/*
 * Checks the short money text against a table of amounts, and runs two separate SortArray
 * functions over the same inputs, expecting the same ascending result from both.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Protocol/SourthCardUtility.h"
#include "SourthCardUtil/SourthCardUti.h"

namespace {

struct LongCase {
  int64_t money;
  const char* text;
};

TEST(SourthCardUtility, TileFormTruncatesToWholeUnits) {
  // The remainder is dropped, not rounded, so 999999 gives 999K and not 1000K. M is the largest
  // unit, which makes five billion 5000M, and negative amounts are written out in full.
  const std::vector<LongCase> cases = {
      {10, "10"},
      {200, "200"},
      {999, "999"},
      {1000, "1K"},
      {1999, "1K"},
      {2000, "2K"},
      {5000, "5K"},
      {999999, "999K"},
      {1000000, "1M"},
      {1999999, "1M"},
      {2000000, "2M"},
      {200000000, "200M"},
      {5000000000, "5000M"},
      {-5000, "-5000"},
      {INT64_MIN, "-9223372036854775808"},
      {INT64_MAX, "9223372036854M"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Brivane::Protocol::SourthCardUtility::GetMoneyFloat(c.money), c.text) << c.money;
}

struct SortCase {
  std::vector<int> input;
  std::vector<int> sorted;
};

const std::vector<SortCase> kCases = {
    {{}, {}},
    {{7}, {7}},
    {{2, 1}, {1, 2}},
    {{5, 3, 9, 1, 3}, {1, 3, 3, 5, 9}},
    {{51, 8, 59, 8, -1, 30}, {-1, 8, 8, 30, 51, 59}},
    {{4, 3, 2, 1}, {1, 2, 3, 4}},
};

TEST(SortArray, BothCopiesSortAscendingInPlace) {
  for (const auto& c : kCases) {
    // Sorting changes the vector passed in, so each function gets a fresh copy; sharing one would
    // hand the second an already sorted input.
    std::vector<int> a = c.input;
    Brivane::Protocol::SourthCardUtility::SortArray(a);
    EXPECT_EQ(a, c.sorted);
    std::vector<int> b = c.input;
    SourthCard::Util::SourthCardUti::SortArray(b);
    EXPECT_EQ(b, c.sorted);
  }
}

}  // namespace

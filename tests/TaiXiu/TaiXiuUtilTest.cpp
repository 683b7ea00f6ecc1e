/*
 * Checks that GetConvert groups digits in threes with dots, alike through its 64-bit and its int
 * overload, down to INT64_MIN, whose magnitude does not fit an int64_t.
 */
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "TaiXiu/TaiXiuUtil.h"

namespace {

struct LongCase {
  int64_t money;
  const char* text;
};

TEST(TaiXiuUtil, GroupedDigitsForBothOverloads) {
  const std::vector<LongCase> cases = {
      {123, "123"},
      {999, "999"},
      {-999, "-999"},
      {-123, "-123"},
      {1000, "1.000"},
      {1234, "1.234"},
      {-1234, "-1.234"},
      {1000000, "1.000.000"},
      {1234567, "1.234.567"},
      {0, "0"},
      {INT64_MIN, "-9.223.372.036.854.775.808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TaiXiu::TaiXiuUtil::GetConvert(c.money), c.text) << c.money;
    // Only values that fit an int go to the int overload; the cast would change INT64_MIN.
    if (c.money >= INT_MIN && c.money <= INT_MAX) {
      EXPECT_EQ(TaiXiu::TaiXiuUtil::GetConvert(static_cast<int>(c.money)), c.text) << c.money;
    }
  }
}

}  // namespace

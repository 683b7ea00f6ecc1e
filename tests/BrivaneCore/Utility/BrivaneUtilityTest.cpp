#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "BrivaneCore/Utility/BrivaneUtility.h"

namespace {

struct LongCase {
  int64_t money;
  const char* text;
};

TEST(BrivaneUtility, ShortFormWithTwoDecimals) {
  const std::vector<LongCase> cases = {
      {0, "0"},
      {999, "999"},
      {-999, "-999"},
      {1000, "1K"},
      {1125, "1.12K"},  // exact half: the even neighbour
      {1375, "1.38K"},  // exact half: the even neighbour, upwards
      {1005, "1K"},     // the single-precision quotient lies below the half
      {1235, "1.24K"},
      {1500, "1.5K"},
      {12345, "12.35K"},
      {999995, "999.99K"},  // just below the half in single precision
      {999999, "1000K"},
      {1000000, "1M"},
      {1234567, "1.23M"},
      {123456789, "123.46M"},
      {999999999, "1000M"},  // rounds to 1e9 in single precision, but is not above the T seam
      {1000000000, "1T"},
      {1234567890, "1.23T"},
      {-1500, "-1.5K"},
      {-2000000000, "-2000M"},  // negative amounts never take "T"
      {INT64_MAX, "9223371776T"},
      {INT64_MIN, "-9223372013568M"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Brivane::Utility::BrivaneUtility::ConvertMoney(c.money), c.text) << c.money;
}

}  // namespace

/*
 * Writes whole amounts with a dot between groups of three digits, keeping a minus sign out of the
 * grouping.
 */
#include "TaiXiu/TaiXiuUtil.h"

#include <string_view>

namespace TaiXiu {

std::string TaiXiuUtil::GetConvert(int64_t money) {
  const std::string text = std::to_string(money);
  if (text.size() <= 3) return text;
  const bool negative = text[0] == '-';
  const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
  std::string out = negative ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    const size_t fromRight = digits.size() - i;
    // For 1234567 dots go in with six and three digits left, giving 1.234.567; i > 0 prevents a
    // leading dot in 123456.
    if (i > 0 && fromRight % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

std::string TaiXiuUtil::GetConvert(int money) { return GetConvert(static_cast<int64_t>(money)); }

}  // namespace TaiXiu

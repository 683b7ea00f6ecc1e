#include "BrivaneCore/Utility/BrivaneUtility.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Brivane::Utility {

std::string BrivaneUtility::RoundTwoPlaces(double v) {
  const double scaled = v * 100.0;
  double whole = std::round(scaled);
  // An exact half goes to the even neighbour.
  if (std::fabs(scaled - std::trunc(scaled)) == 0.5) whole = 2.0 * std::round(scaled / 2.0);
  double rounded = whole / 100.0;
  if (rounded == 0) rounded = 0;  // no "-0"
  std::array<char, 64> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                 std::chars_format::general, 15);
  if (ec != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

std::string BrivaneUtility::ConvertMoney(int64_t money) {
  // Kept as a float all the way: its whole part can exceed what a 64-bit integer holds.
  const float n = std::trunc(std::fabs(static_cast<float>(money)));
  std::string text;
  if (n <= 999.f) {
    text = std::to_string(static_cast<int>(n));
  } else if (n <= 999999.f) {
    text = RoundTwoPlaces(static_cast<double>(n / 1000.f)) + "K";
  } else if (money > 999999999) {
    return RoundTwoPlaces(static_cast<double>(n / 1000000000.f)) + "T";
  } else {
    text = RoundTwoPlaces(static_cast<double>(n / 1000000.f)) + "M";
  }
  return money < 0 ? "-" + text : text;
}

}  // namespace Brivane::Utility

#pragma once

#include <cstdint>
#include <string>

namespace Brivane::Utility {

class BrivaneUtility {
 public:
  // The short form of gold at the table and on the player panels: up to two decimals with "K",
  // "M" or "T" (1125 is "1.12K", 1234567 is "1.23M"). The amount goes through single precision
  // first, as the screens always showed it.
  static std::string ConvertMoney(int64_t money);
  // Rounds to two places, an exact half to the even neighbour, and writes the result with at
  // most 15 significant digits and no trailing zeros.
  static std::string RoundTwoPlaces(double v);
};

}  // namespace Brivane::Utility

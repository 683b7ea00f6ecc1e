/*
 * Shortens gold amounts for display and sorts small integer lists.
 */
#include "Protocol/SourthCardUtility.h"

#include <utility>

namespace Brivane::Protocol {

std::string SourthCardUtility::GetMoneyFloat(int64_t gold) {
  if (gold <= 999) return std::to_string(gold);
  // Division drops the remainder: 999999 gives "999K".
  if (gold <= 999999) return std::to_string(gold / 1000) + "K";
  return std::to_string(gold / 1000000) + "M";
}

void SourthCardUtility::SortArray(std::span<int> list) {
  // Adding to i, not subtracting from size(), keeps an empty list from wrapping around.
  for (size_t i = 0; i + 1 < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[j] < list[i]) std::swap(list[i], list[j]);
}

}  // namespace Brivane::Protocol

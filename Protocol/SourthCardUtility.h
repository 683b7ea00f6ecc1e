#pragma once

#include "Protocol/Namespace.h"

#include <cstdint>
#include <span>
#include <string>

namespace Brivane::Protocol {

class SourthCardUtility {
 public:
  // Whole units, truncated: 1999 is "1K", 2000000 is "2M"; 999 and below (negatives too) in full.
  static std::string GetMoneyFloat(int64_t gold);
  // Ascending exchange sort in place; equal elements are never swapped.
  static void SortArray(std::span<int> list);
};

}  // namespace Brivane::Protocol

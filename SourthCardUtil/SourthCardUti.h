#pragma once

#include <span>

namespace SourthCard::Util {

// The card table's own copy of the exchange sort.
class SourthCardUti {
 public:
  // Ascending exchange sort in place; equal elements are never swapped.
  static void SortArray(std::span<int> list);
};

}  // namespace SourthCard::Util

/*
 * Sorts a span of ints in place by settling the smallest remaining value at each position.
 */
#include "SourthCardUtil/SourthCardUti.h"

#include <utility>

namespace SourthCard::Util {

void SourthCardUti::SortArray(std::span<int> list) {
  for (size_t i = 0; i + 1 < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[j] < list[i]) std::swap(list[i], list[j]);
}

}  // namespace SourthCard::Util

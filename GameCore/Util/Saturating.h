#pragma once

#include <cstdint>
#include <limits>

namespace Core::Util {

// Gold arithmetic that stops at the limits of 64 bits instead of wrapping around: a sum of gold
// too large to hold is the largest amount, never a negative one.
class Saturating {
 public:
  static int64_t Add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }

  static int64_t Multiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max()
                              : std::numeric_limits<int64_t>::min();
  }
};

}  // namespace Core::Util

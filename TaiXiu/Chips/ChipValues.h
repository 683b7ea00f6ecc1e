#pragma once

#include <array>
#include <cstdint>

namespace TaiXiu::Chips {

// The six chips of the table, smallest first: their values and their sprites in the "CHIP" sheet.
struct ChipValues {
  static constexpr size_t kCount = 6;
  static constexpr std::array<int64_t, kCount> kValues = {10, 100, 1000, 5000, 500000, 1000000};
  static constexpr std::array<const char*, kCount> kNames = {"CHIP_0", "CHIP_1", "CHIP_2",
                                                             "CHIP_3", "CHIP_4", "CHIP_5"};
};

}  // namespace TaiXiu::Chips

#pragma once

#include <cstdint>
#include <string>

namespace TaiXiu {

class TaiXiuUtil {
 public:
  // Every digit, grouped in threes with ".": 1234567 is "1.234.567", -1234 is "-1.234".
  static std::string GetConvert(int64_t money);
  static std::string GetConvert(int money);
};

}  // namespace TaiXiu

#pragma once

#include <string_view>

namespace Core::Security {

class Constant {
 public:
  // The scrambler's alphabet: every digit and Latin letter once, in an order of our own.
  static constexpr std::string_view RESOURCE =
      "q7WmZ3xLp0RkT9cVbN2hGyJ5fD8sAeU1oIiKw6EnQ4lHrMtSgXuYvPjzaCdBFO";
};

}  // namespace Core::Security

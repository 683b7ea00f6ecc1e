#pragma once

#include <string>

// What the crash-test writer stores in round n, shared with the test that checks it: the text's
// length changes every round, so a file mixing two rounds or cut short cannot pass for a whole one.
inline std::string PrefsWriterText(int n) {
  const auto length = static_cast<std::size_t>((static_cast<unsigned>(n) * 7919u) % 60000u);
  return std::to_string(n) + " Tài Xỉu " + std::string(length, static_cast<char>('a' + n % 26));
}

inline float PrefsWriterHalf(int n) { return static_cast<float>(n) * 0.5f; }

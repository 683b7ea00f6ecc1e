#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TaiXiu::Game {

// SHA-256 as any standard tool computes it (`printf %s TEXT | sha256sum`), from nettle.
class Sha256 {
 public:
  static constexpr size_t kBytes = 32;
  using Digest = std::array<uint8_t, kBytes>;

  static Digest Of(std::string_view text);
  // The digest as sha256sum prints it: 64 lower-case hex digits.
  static std::string HexOf(std::string_view text);
  static std::string Hex(const uint8_t* bytes, size_t count);
};

}  // namespace TaiXiu::Game

#include "TaiXiu/Fair/Sha256.h"

#include <nettle/sha2.h>

namespace TaiXiu::Game {

Sha256::Digest Sha256::Of(std::string_view text) {
  sha256_ctx ctx;
  sha256_init(&ctx);
  sha256_update(&ctx, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
  Digest digest{};
  sha256_digest(&ctx, digest.size(), digest.data());
  return digest;
}

std::string Sha256::HexOf(std::string_view text) {
  const Digest digest = Of(text);
  return Hex(digest.data(), digest.size());
}

std::string Sha256::Hex(const uint8_t* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    hex.push_back(kDigits[bytes[i] >> 4]);
    hex.push_back(kDigits[bytes[i] & 0xf]);
  }
  return hex;
}

}  // namespace TaiXiu::Game

#pragma once

#include <nettle/sha2.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The rule a player checks the dice by, written here apart from the game's code.
namespace SealRule {

// SHA-256 straight from nettle, as a player's tool computes it, apart from the game's wrapper.
inline std::array<uint8_t, SHA256_DIGEST_SIZE> Digest(const std::string& text) {
  sha256_ctx ctx;
  sha256_init(&ctx);
  sha256_update(&ctx, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
  std::array<uint8_t, SHA256_DIGEST_SIZE> digest{};
  sha256_digest(&ctx, digest.size(), digest.data());
  return digest;
}

inline std::string HexDigest(const std::string& text) {
  std::string hex;
  char pair[3];
  for (uint8_t b : Digest(text)) {
    std::snprintf(pair, sizeof pair, "%02x", b);
    hex += pair;
  }
  return hex;
}

// The dice as the popup states the rule: the bytes of SHA-256 of SECRET:1, SECRET:2, ... in
// order, those from 252 up skipped, each other mod 6 plus 1.
inline std::array<int, 3> DiceByTheRule(const std::string& secret) {
  std::vector<int> dice;
  for (int n = 1; dice.size() < 3; ++n)
    for (uint8_t b : Digest(secret + ":" + std::to_string(n)))
      if (b < 252 && dice.size() < 3) dice.push_back(b % 6 + 1);
  return {dice[0], dice[1], dice[2]};
}

}  // namespace SealRule

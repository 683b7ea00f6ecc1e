#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace TaiXiu::Game {

// The secret that draws one game's dice, and its seal: the table shows the seal before the bets
// open and the secret after the reveal, so that a player can check with a standard SHA-256 tool
// that the dice were fixed before any bet and follow from the secret by a stated rule:
//   seal  = SHA-256 of the secret, 64 lower-case hex digits (printf %s SECRET | sha256sum)
//   dice  = the bytes of SHA-256 of SECRET:1 (then SECRET:2, ... should they run out), in order;
//           a byte of 252 or more is skipped, each other byte mod 6 plus 1 is the next die.
// 252 is 42 times 6, so every face is as likely as any other.
class DiceSeal {
 public:
  static constexpr size_t kSecretBytes = 32;
  // Digits of the seal shown at the table: 64 bits, far beyond what anyone could search.
  static constexpr size_t kShortDigits = 16;
  static constexpr int kSkipFrom = 252;

  // A new secret: from the system's random source in a run where nobody may know it ahead,
  // else from the engine's seeded generator, so that a seeded run plays the same games.
  static DiceSeal Draw();
  // The seal of a secret given as text; nothing for a text that is not 64 hex digits.
  static std::optional<DiceSeal> FromSecret(const std::string& secret);

  // 64 lower-case hex digits.
  const std::string& secret() const { return secret_; }
  const std::string& seal() const { return seal_; }
  std::string ShortSeal() const { return seal_.substr(0, kShortDigits); }
  const std::array<int, 3>& Dice() const { return dice_; }

 private:
  explicit DiceSeal(std::string secret);

  std::string secret_;
  std::string seal_;
  std::array<int, 3> dice_{};
};

}  // namespace TaiXiu::Game

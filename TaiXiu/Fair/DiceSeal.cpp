#include "TaiXiu/Fair/DiceSeal.h"

#include <sys/random.h>

#include <random>
#include <utility>

#include "GameCore/Model/LaunchOptions.h"
#include "TaiXiu/Fair/Sha256.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace TaiXiu::Game {

namespace {

using SecretBytes = std::array<uint8_t, DiceSeal::kSecretBytes>;

SecretBytes FromSystem() {
  SecretBytes bytes{};
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  if (got == bytes.size()) return bytes;
  // Only a system without getrandom gets here; random_device reads its own system source.
  platform::Log::Error("getrandom failed; the dice's secret comes from std::random_device");
  std::random_device device;
  for (auto& b : bytes) b = static_cast<uint8_t>(device());
  return bytes;
}

SecretBytes FromSeed() {
  SecretBytes bytes{};
  auto& engine = platform::Engine::Current().random().engine();
  for (size_t i = 0; i < bytes.size(); i += 8) {
    const uint64_t word = engine();
    for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  return bytes;
}

bool IsLowerHex(const std::string& text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

DiceSeal::DiceSeal(std::string secret) : secret_(std::move(secret)), seal_(Sha256::HexOf(secret_)) {
  size_t dice = 0;
  for (int block = 1; dice < dice_.size(); ++block) {
    const Sha256::Digest bytes = Sha256::Of(secret_ + ":" + std::to_string(block));
    for (size_t i = 0; i < bytes.size() && dice < dice_.size(); ++i)
      if (bytes[i] < kSkipFrom) dice_[dice++] = bytes[i] % 6 + 1;
  }
}

DiceSeal DiceSeal::Draw() {
  const SecretBytes bytes =
      Core::Model::LaunchOptions::secretsFromSystem() ? FromSystem() : FromSeed();
  return DiceSeal(Sha256::Hex(bytes.data(), bytes.size()));
}

std::optional<DiceSeal> DiceSeal::FromSecret(const std::string& secret) {
  if (secret.size() != 2 * kSecretBytes || !IsLowerHex(secret)) return std::nullopt;
  return DiceSeal(secret);
}

}  // namespace TaiXiu::Game

/*
 * Encrypt and Decrypt run the same Shift in opposite directions, so a text is restored only with
 * the key that scrambled it.
 */
#include "GameCore/Security/Cypher.h"

#include "GameCore/Security/Constant.h"

namespace Core::Security {
namespace {

std::string Shift(std::string_view text, int key, int direction) {
  const auto size = static_cast<long long>(Constant::RESOURCE.size());
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t at = Constant::RESOURCE.find(out[i]);
    // Skipped characters still count towards the position, which keeps both directions in step.
    if (at == std::string_view::npos) continue;
    const long long step = (static_cast<long long>(key) + static_cast<long long>(i)) % size;
    long long moved = (static_cast<long long>(at) + direction * step) % size;
    // C++ remainders keep the sign: 0 minus 1 gives -1, which becomes 61 of 62.
    if (moved < 0) moved += size;
    out[i] = Constant::RESOURCE[static_cast<size_t>(moved)];
  }
  return out;
}

}  // namespace

std::string Cypher::Encrypt(std::string_view text, int key) { return Shift(text, key, 1); }
std::string Cypher::Decrypt(std::string_view text, int key) { return Shift(text, key, -1); }

}  // namespace Core::Security

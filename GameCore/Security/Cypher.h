#pragma once

#include <string>
#include <string_view>

namespace Core::Security {

// Scrambles the digits and Latin letters of a text by shifting them along Constant::RESOURCE,
// each by the key plus its position, so that repeated characters do not look alike. Other
// characters pass unchanged. Not encryption: it only keeps values from being read at a glance.
class Cypher {
 public:
  static std::string Encrypt(std::string_view text, int key);
  static std::string Decrypt(std::string_view text, int key);
};

}  // namespace Core::Security

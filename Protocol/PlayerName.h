#pragma once

#include <string_view>

namespace Brivane::Protocol {

// What the human player's name may be: 1 to 20 characters that the game's fonts draw from left
// to right (Latin letters with every Vietnamese diacritic, Greek, Cyrillic, digits and common
// punctuation), not only white space. The name field takes only such characters, and a stored
// name that breaks the rule was damaged or edited by hand: the loader reads it as missing, so a
// name typed in one run is the name shown in the next.
class PlayerName {
 public:
  static constexpr int kMinLength = 6;   // of a new name, in UTF-16 units, after trimming
  static constexpr int kMaxLength = 20;  // in characters (code points)

  // Whether `c` may come after `before` (valid UTF-8 that keeps the rule) in a name. A combining
  // accent, as some Vietnamese keyboards send them, only follows a letter, at most two to one.
  static bool MayFollow(std::string_view before, char32_t c);
  // Whether `name` keeps the rule as a whole.
  static bool IsValid(std::string_view name);

  // White space at both ends removed, as a new name is judged.
  static std::string_view Trim(std::string_view text);
  // Length in UTF-16 units, as the minimum length counts.
  static int Utf16Length(std::string_view utf8);
};

}  // namespace Brivane::Protocol

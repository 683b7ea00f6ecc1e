#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Core::Model {

// The device's language. On the desktop it comes from, in turn: the --lang option, the locale
// the window system prefers (the host installs `systemLocale`), and the LC_ALL, LC_MESSAGES and
// LANG variables. "Error" when none of them names a language.
class Lang {
 public:
  // Returns the preferred locale ("vi_VN", "vi-VN", "vi"), or "" when it is unknown.
  static inline std::function<std::string()> systemLocale;

  // Two-letter code, lower case, or "Error".
  static std::string GetLanguage();
  // Three-letter code of the same language, or "Error".
  static std::string GetISO3Language();

  // The language part of a locale name: "vi_VN.UTF-8" and "vi-VN" give "vi"; "C", "POSIX" and
  // anything that does not start with two or three Latin letters give "".
  static std::string LanguageOfLocale(std::string_view locale);
};

}  // namespace Core::Model

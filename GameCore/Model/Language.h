/*
 * Names language codes as compile-time constants, with no state or logic. They are compared for
 * exact equality, which works because Lang lowers the case and drops the region before handing out
 * a code.
 */
#pragma once

#include <string_view>

namespace Core::Model {

// Language codes as the device reports them. Only Vietnamese and English have texts; the rest
// name what a device may say.
class Language {
 public:
  // Also the language that Helper starts with and falls back to, and so a top-level key of its
  // text table.
  static constexpr std::string_view ENGLISH = "en";
  // The one code Helper::SetLang keeps; any other is replaced by ENGLISH.
  static constexpr std::string_view VIET_NAM = "vi";
  static constexpr std::string_view GERMAN = "de";
  // Covers every region: "zh_CN" and "zh_TW" both reduce to "zh".
  static constexpr std::string_view CHINESE = "zh";
  static constexpr std::string_view CZECH = "cs";
  static constexpr std::string_view DUTCH = "nl";
  static constexpr std::string_view FRENCH = "fr";
  static constexpr std::string_view ITALIAN = "it";
  static constexpr std::string_view JAPANSE = "ja";
  static constexpr std::string_view KOREAN = "ko";
  static constexpr std::string_view POLISH = "pl";
  static constexpr std::string_view RUSSIAN = "ru";
  static constexpr std::string_view SPANISH = "es";
  static constexpr std::string_view ARABIC = "ar";
  static constexpr std::string_view BULGARIAN = "bg";
  static constexpr std::string_view CATALAN = "ca";
  static constexpr std::string_view CROATIAN = "hr";
  static constexpr std::string_view DANISH = "da";
  static constexpr std::string_view FINNISH = "fi";
  static constexpr std::string_view GREEK = "el";
  // Android still reports Hebrew and Indonesian by their old codes.
  static constexpr std::string_view HEBREW = "iw";
  static constexpr std::string_view HINDI = "hi";
  static constexpr std::string_view HUNGARIAN = "hu";
  // A device reporting "id" does not match this constant; Lang's three-letter table lists both
  // forms as "ind".
  static constexpr std::string_view INDONESIAN = "in";
  static constexpr std::string_view LATVIAN = "lv";
  static constexpr std::string_view LITHUANIAN = "lt";
  // "no" is a separate code that does not match; Lang maps "nb" to "nob" and "no" to "nor".
  static constexpr std::string_view NORWEGIAN = "nb";
  static constexpr std::string_view PORTUGUESE = "pt";
  static constexpr std::string_view ROMANIAN = "ro";
  static constexpr std::string_view SERBIAN = "sr";
  static constexpr std::string_view SLOVAK = "sk";
  static constexpr std::string_view SLOVENIAN = "sl";
  static constexpr std::string_view SWEDISH = "sv";
  // A "fil_PH" locale reduces to "fil", which is not equal to this.
  static constexpr std::string_view TAGALOG = "tl";
  static constexpr std::string_view THAI = "th";
  static constexpr std::string_view TUSKISH = "tr";
  static constexpr std::string_view UKRAINIAN = "uk";
};

}  // namespace Core::Model

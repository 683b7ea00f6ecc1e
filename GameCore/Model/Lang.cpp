/*
 * Works out a language code by asking several sources in turn and cutting each answer down with
 * LanguageOfLocale. The launch option and the system locale are passed over when unusable, but the
 * first non-empty environment variable settles the matter either way. GetISO3Language builds on
 * that result and maps it through a fixed table.
 */
#include "GameCore/Model/Lang.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "GameCore/Model/LaunchOptions.h"

namespace Core::Model {
namespace {

// Plain ASCII ranges keep the answer independent of the C locale.
bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ISO 639-2 codes of the languages a device is likely to report.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kIso3{{
    {"ar", "ara"}, {"bg", "bul"}, {"ca", "cat"}, {"cs", "ces"}, {"da", "dan"}, {"de", "deu"},
    {"el", "ell"}, {"en", "eng"}, {"es", "spa"}, {"fi", "fin"}, {"fr", "fra"}, {"he", "heb"},
    {"hi", "hin"}, {"hr", "hrv"}, {"hu", "hun"}, {"id", "ind"}, {"in", "ind"}, {"it", "ita"},
    {"iw", "heb"}, {"ja", "jpn"}, {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"}, {"nb", "nob"},
    {"nl", "nld"}, {"no", "nor"}, {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"},
    {"sk", "slk"}, {"sl", "slv"}, {"sr", "srp"}, {"sv", "swe"}, {"th", "tha"}, {"tl", "tgl"},
    {"tr", "tur"}, {"uk", "ukr"}, {"vi", "vie"}, {"zh", "zho"},
}};

}  // namespace

std::string Lang::LanguageOfLocale(std::string_view locale) {
  size_t n = 0;
  while (n < locale.size() && IsLatinLetter(locale[n])) ++n;
  // "C" has one letter and "POSIX" five, so both are refused here.
  if (n < 2 || n > 3) return "";
  if (n < locale.size()) {
    const char next = locale[n];
    // The letters must end at a locale separator: "vi_VN" passes, "vi1" does not.
    if (next != '_' && next != '-' && next != '.' && next != '@') return "";
  }
  std::string code(locale.substr(0, n));
  for (char& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return code;
}

std::string Lang::GetLanguage() {
  if (std::string code = LanguageOfLocale(LaunchOptions::lang()); !code.empty()) return code;
  // Calling an empty std::function would throw, and the host may not have installed one.
  if (systemLocale) {
    if (std::string code = LanguageOfLocale(systemLocale()); !code.empty()) return code;
  }
  // The order in which the C library itself lets these variables win.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset.
    if (!value || !*value) continue;
    std::string code = LanguageOfLocale(value);
    if (!code.empty()) return code;
    // A set but unusable variable ("C") still decides, as it does for the C library.
    return "Error";
  }
  return "Error";
}

std::string Lang::GetISO3Language() {
  const std::string code = GetLanguage();
  // Three-letter codes pass straight through; "Error" has five letters and falls to the table,
  // which lacks it.
  if (code.size() == 3) return code;
  for (const auto& [two, three] : kIso3)
    if (two == code) return std::string(three);
  return "Error";
}

}  // namespace Core::Model

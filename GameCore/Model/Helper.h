#pragma once

#include <string>
#include <string_view>

namespace Core::Model {

// The text table: every caption the screens show, by key, in Vietnamese and English. The
// language is chosen once, from the device, when the table is first loaded.
class Helper {
 public:
  // Code of the language in use: "vi" or "en".
  static std::string& lang();

  // Loads "cod_strings" and chooses the language; later calls do nothing.
  static void Init();
  // Sets `lang` from the device: "vi" for Vietnamese, "en" for everything else.
  static void SetLang();

  // The text of `key` in the language in use; "" before Init and for keys the table lacks.
  static std::string GetText(std::string_view key);
  static std::string GetText(std::string_view language, std::string_view key);

  // Replaces the table with the one in `json`. A text that is not a JSON object leaves an empty
  // table and returns false; lookups then give "". Never throws.
  static bool Parse(std::string_view json);

  static bool isCreated();
  // Forgets the table and the language, as at the start of the process.
  static void ResetForTests();
};

}  // namespace Core::Model

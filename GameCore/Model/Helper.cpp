/*
 * Loads a JSON table of texts and answers lookups in it, first by language, then by key. The
 * table, the language and the loaded flag sit together in one TextTable held by the current
 * RunState. Init fills all three; until then the table is null and lookups give "".
 */
#include "GameCore/Model/Helper.h"

#include <nlohmann/json.hpp>

#include "GameCore/Model/Lang.h"
#include "GameCore/Model/Language.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/RunState.h"

namespace Core::Model {
namespace {

// The text table as this run loaded it.
struct TextTable {
  nlohmann::json table;
  std::string lang = std::string(Language::ENGLISH);
  bool isCreated = false;
};

TextTable& State() { return platform::RunState::Current().Get<TextTable>(); }

nlohmann::json& Table() { return State().table; }

}  // namespace

std::string& Helper::lang() { return State().lang; }

bool Helper::isCreated() { return State().isCreated; }

void Helper::Init() {
  if (State().isCreated) return;
  const std::optional<std::string> text = platform::Resources::LoadText("cod_strings");
  SetLang();
  // A missing resource becomes "", which is not valid JSON, so it takes the same error path as a
  // malformed one.
  if (!Parse(text.value_or(""))) platform::Log::Error("cod_strings: not a table of texts");
  // Set even after a failed parse, so the load is tried and logged only once.
  State().isCreated = true;
}

void Helper::SetLang() {
  std::string& language = lang();
  language = Lang::GetLanguage();
  // "fr" and Lang's "Error" both end up as "en".
  if (language != Language::VIET_NAM) language = std::string(Language::ENGLISH);
}

std::string Helper::GetText(std::string_view key) { return GetText(lang(), key); }

std::string Helper::GetText(std::string_view language, std::string_view key) {
  const nlohmann::json& table = Table();
  if (!table.is_object()) return "";
  const auto texts = table.find(std::string(language));
  if (texts == table.end() || !texts->is_object()) return "";
  const auto text = texts->find(std::string(key));
  if (text == texts->end() || !text->is_string()) return "";
  return text->get_ref<const std::string&>();
}

bool Helper::Parse(std::string_view json) {
  // The last argument turns exceptions off; bad input comes back as a discarded value instead.
  nlohmann::json parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Table() = nlohmann::json();
    return false;
  }
  Table() = std::move(parsed);
  return true;
}

// Replacing the whole struct also clears `isCreated`, so the next Init loads again.
void Helper::ResetForTests() { State() = TextTable{}; }

}  // namespace Core::Model

#include "GameCore/Model/Helper.h"

#include <nlohmann/json.hpp>

#include "GameCore/Model/Lang.h"
#include "GameCore/Model/Language.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace Core::Model {
namespace {

nlohmann::json& Table() {
  static nlohmann::json table;
  return table;
}

}  // namespace

void Helper::Init() {
  if (isCreated_) return;
  std::optional<std::string> text;
  if (platform::Engine::TryCurrent()) text = platform::Resources::LoadText("cod_strings");
  SetLang();
  if (!Parse(text.value_or(""))) platform::Log::Error("cod_strings: not a table of texts");
  isCreated_ = true;
}

void Helper::SetLang() {
  lang = Lang::GetLanguage();
  if (lang != Language::VIET_NAM) lang = std::string(Language::ENGLISH);
}

std::string Helper::GetText(std::string_view key) { return GetText(lang, key); }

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
  nlohmann::json parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Table() = nlohmann::json();
    return false;
  }
  Table() = std::move(parsed);
  return true;
}

void Helper::ResetForTests() {
  Table() = nlohmann::json();
  lang = std::string(Language::ENGLISH);
  isCreated_ = false;
}

}  // namespace Core::Model

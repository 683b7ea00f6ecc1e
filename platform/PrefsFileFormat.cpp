#include "platform/PrefsFileFormat.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/PrefsJsonReader.h"

namespace platform {

using nlohmann::json;

PrefsParseResult PrefsFileFormat::Parse(std::string_view text) {
  PrefsParseResult result;
  PrefsJsonReader reader(result);
  const bool parsed = json::sax_parse(text.begin(), text.end(), &reader);
  reader.Finish(parsed);
  return result;
}

std::string PrefsFileFormat::Serialize(const PrefMap& values) {
  json entries = json::object();
  for (const auto& [key, value] : values) {
    if (key.size() > kMaxPrefKeyBytes) continue;
    if (const auto* i = std::get_if<int>(&value)) {
      entries[key] = {{"i", *i}};
    } else if (const auto* f = std::get_if<float>(&value)) {
      if (std::isfinite(*f)) entries[key] = {{"f", static_cast<double>(*f)}};
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      if (s->size() <= kMaxPrefTextBytes) entries[key] = {{"s", *s}};
    }
  }
  const json root = {{"version", 1}, {"values", std::move(entries)}};
  return root.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<PrefValue> PrefsFileFormat::EntryValue(std::string_view kind, const Scalar& scalar) {
  if (kind == "i") {
    if (const auto* v = std::get_if<std::int64_t>(&scalar)) {
      if (*v >= INT_MIN && *v <= INT_MAX) return PrefValue(static_cast<int>(*v));
    } else if (const auto* u = std::get_if<std::uint64_t>(&scalar)) {
      if (*u <= static_cast<std::uint64_t>(INT_MAX)) return PrefValue(static_cast<int>(*u));
    }
  } else if (kind == "f") {
    if (const auto* d = std::get_if<double>(&scalar)) {
      // Converting a double beyond float range is undefined, and infinity has no JSON form.
      if (std::isfinite(*d) && std::fabs(*d) <= FLT_MAX) return PrefValue(static_cast<float>(*d));
    } else if (const auto* v = std::get_if<std::int64_t>(&scalar)) {
      return PrefValue(static_cast<float>(*v));
    } else if (const auto* u = std::get_if<std::uint64_t>(&scalar)) {
      return PrefValue(static_cast<float>(*u));
    }
  } else if (kind == "s") {
    if (auto* const* s = std::get_if<std::string*>(&scalar)) {
      if ((*s)->size() <= kMaxPrefTextBytes) return PrefValue(std::move(**s));
    }
  }
  return std::nullopt;
}

}  // namespace platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/PrefsFileFormat.h"

namespace platform {

// Builds a preference map straight from the JSON parser's events. Nothing here recurses, and
// values nested where none belong are skipped by counting brackets, so no file can exhaust the
// stack or memory.
class PrefsJsonReader {
 public:
  using json = nlohmann::json;

  explicit PrefsJsonReader(PrefsParseResult& result) : result_(result) {}

  bool null() { return OnScalar(std::monostate{}); }
  bool boolean(bool) { return OnScalar(std::monostate{}); }
  bool number_integer(json::number_integer_t v) { return OnScalar(std::int64_t{v}); }
  bool number_unsigned(json::number_unsigned_t v) { return OnScalar(std::uint64_t{v}); }
  bool number_float(json::number_float_t v, const json::string_t&) { return OnScalar(double{v}); }
  bool string(json::string_t& v) { return OnScalar(&v); }
  bool binary(json::binary_t&) { return OnScalar(std::monostate{}); }
  bool start_object(std::size_t);
  bool start_array(std::size_t);
  bool end_object();
  bool end_array();
  bool key(json::string_t& k);
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&);

  // Called once the parser is done: decides whether what was read makes a preference file.
  void Finish(bool parsed);
  // Adds one readable entry; a key already kept is noted as a duplicate and keeps its value.
  static void KeepEntry(PrefsParseResult& result, std::string key, PrefValue value);
  // Counts one entry left out; a key already met is noted as a duplicate too.
  static void DropEntry(PrefsParseResult& result, const std::string* key);

 private:
  enum class Level { kOutside, kRoot, kValues, kEntry, kDone };

  bool Fail(std::string problem);
  bool Skip();
  bool OnScalar(PrefsFileFormat::Scalar scalar);
  void Drop();
  void FinishEntry();
  void KeepDamagedText(std::optional<std::string> text);

  PrefsParseResult& result_;
  Level level_ = Level::kOutside;
  int skipDepth_ = 0;  // open brackets inside a value that is being skipped
  std::string rootKey_;
  std::string entryKey_;
  std::string kindKey_;
  std::optional<PrefValue> entryValue_;
  std::optional<std::string> entryText_;  // the scalar of an entry whose kind does not fit it
  bool entryBad_ = false;
  bool sawVersion_ = false;
  bool versionOk_ = false;
  bool sawValues_ = false;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/PrefsStore.h"

namespace platform {

// What the reader made of one preference file's text.
struct PrefsParseResult {
  bool usable = false;                   // false: the file as a whole cannot be used
  PrefMap values;                        // the entries kept, when usable
  int dropped = 0;                       // entries left out because they made no sense
  std::string problem;                   // why the file cannot be used, for the log
  std::vector<std::string> droppedKeys;  // the keys of the dropped entries that could be read
};

// The text of a preference file, one JSON object:
// {"version":1,"values":{"gold":{"i":5},"vol":{"f":0.5},"name":{"s":"Tài"}}}.
class PrefsFileFormat {
 public:
  // One scalar of the file as a reader finds it; texts are handed over to be moved from.
  using Scalar = std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string*>;

  // Reads the text of a preference file; never throws, whatever the bytes. A text that is not
  // valid JSON (or not valid UTF-8), or lacks the version and the values object, is refused as a
  // whole; single entries that make no sense are dropped and the rest is kept.
  static PrefsParseResult Parse(std::string_view text);
  // Writes the text of a preference file. Entries Parse would drop are left out, so that
  // Parse(Serialize(m)) gives m back for any map of valid UTF-8.
  static std::string Serialize(const PrefMap& values);
  // The value of one entry, given its kind letter ("i", "f" or "s"), or nothing when the pair
  // makes no sense: an int out of range, a float beyond float range, a text over the limit.
  static std::optional<PrefValue> EntryValue(std::string_view kind, const Scalar& scalar);
};

}  // namespace platform

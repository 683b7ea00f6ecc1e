// Feeds arbitrary bytes to the preference file reader and its salvager, to the service as a key
// and a text, and to the reading of the dice history's two halves.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <variant>

#include "TaiXiu/Stats/DiceTally.h"
#include "platform/FilePrefsStore.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Prefs.h"
#include "platform/PrefsFileFormat.h"
#include "platform/Utf8.h"

namespace {

using platform::FilePrefsStore;

// Stops the run as a sanitizer would, so that libFuzzer keeps the input that broke a rule.
void Require(bool rule) {
  if (!rule) std::abort();
}

void RequireWithinLimits(const platform::PrefMap& values) {
  for (const auto& [key, value] : values) {
    Require(key.size() <= platform::kMaxPrefKeyBytes);
    if (const auto* f = std::get_if<float>(&value)) Require(std::isfinite(*f));
    if (const auto* s = std::get_if<std::string>(&value)) {
      Require(s->size() <= platform::kMaxPrefTextBytes);
    }
  }
}

// What the reader kept writes back to a file that loads to the very same map.
void RequireRoundTrip(const platform::PrefMap& values) {
  const FilePrefsStore::ParseResult again =
      FilePrefsStore::Parse(FilePrefsStore::Serialize(values));
  Require(again.usable && again.dropped == 0 && again.values == values);
  // The check a save writes holds for the values it wrote.
  Require(again.check == platform::PrefsFileFormat::Checksum(values));
}

// A half of the dice history that reads writes back to a text that reads to the same counts,
// and faces always count whole games.
void RequireDiceHalvesRoundTrip(const std::string& faces, const std::string& totals) {
  using TaiXiu::Game::DiceTally;
  const auto f = DiceTally::ParseFaces(faces);
  const auto t = DiceTally::ParseTotals(totals);
  const DiceTally tally =
      DiceTally::FromHalves(f.value_or(DiceTally::Faces{}), t.value_or(DiceTally::Totals{}));
  Require(DiceTally::ParseFaces(tally.FacesText()) == tally.faces());
  Require(DiceTally::ParseTotals(tally.TotalsText()) == tally.totals());
  Require(tally.Games() * 3 == tally.FaceCount(1) + tally.FaceCount(2) + tally.FaceCount(3) +
                                   tally.FaceCount(4) + tally.FaceCount(5) + tally.FaceCount(6));
  // The pair reads whole exactly when both halves read and count the same games.
  Require(DiceTally::Parse(faces, totals).has_value() ==
          (f && t && tally.Games() == tally.TotalGames()));
}

std::string TextOf(const platform::PrefMap& values, const char* key) {
  const auto it = values.find(key);
  const std::string* text = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return text ? *text : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const FilePrefsStore::ParseResult parsed = FilePrefsStore::Parse(bytes);
  if (parsed.usable) {
    RequireWithinLimits(parsed.values);
    RequireRoundTrip(parsed.values);
  } else {
    Require(parsed.values.empty() && !parsed.problem.empty());
  }

  // The salvager keeps only entries the game could have written, and on a file that parses whole
  // it reads exactly what the reader reads.
  const FilePrefsStore::ParseResult salvaged = FilePrefsStore::Salvage(bytes);
  if (salvaged.usable) {
    Require(!salvaged.values.empty());
    RequireWithinLimits(salvaged.values);
    RequireRoundTrip(salvaged.values);
    if (parsed.usable) Require(salvaged.values == parsed.values);
  } else {
    Require(salvaged.values.empty() && !salvaged.problem.empty());
    Require(!parsed.usable || parsed.values.empty());
  }

  // The dice history as a loaded or salvaged file holds it, and the bytes themselves as its halves.
  for (const platform::PrefMap* values : {&parsed.values, &salvaged.values})
    RequireDiceHalvesRoundTrip(TextOf(*values, "dice_faces0"), TextOf(*values, "dice_totals0"));
  RequireDiceHalvesRoundTrip(std::string(bytes.substr(0, size / 2)),
                             std::string(bytes.substr(size / 2)));

  // A text taken for UTF-16 always reads as UTF-8, whatever its units.
  if (const auto decoded = platform::PrefsFileFormat::FromUtf16(bytes))
    Require(platform::IsValidUtf8(*decoded));

  // Any bytes the game stores come back unchanged after a restart. The sizes stay under the
  // limits even after repair, so the service never refuses and never logs.
  const std::string_view key = bytes.substr(0, std::min<std::size_t>(size / 2, 256));
  const std::string_view text = bytes.substr(key.size(), 16 * 1024);
  auto owned = std::make_unique<platform::MemoryPrefsStore>();
  const platform::MemoryPrefsStore& store = *owned;
  platform::PrefsService prefs(std::move(owned));
  prefs.SetString(key, text);
  Require(prefs.Save() && store.Saved().size() == 1);
  Require(prefs.GetString(key) == std::get<std::string>(store.Saved().begin()->second));
  RequireRoundTrip(store.Saved());
  return 0;
}

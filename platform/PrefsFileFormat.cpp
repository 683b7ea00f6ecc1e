/*
 * Turns a map of preferences into one line of JSON with a checksum, and such text back into a map.
 * Writing goes through ValuesText, Crc32 and Hex in turn, while reading feeds the parser's events
 * to a PrefsJsonReader that fills the result. ValuesText on the way out and EntryValue for values
 * read in apply the same limits, so a change to one needs the same change in the other.
 */
#include "platform/PrefsFileFormat.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/PrefsJsonReader.h"
#include "platform/Utf8.h"

namespace platform {

using nlohmann::json;

// With a SAX handler, bad input ends in a false return instead of an exception. Finish is told of
// either outcome before the result is handed back.
PrefsParseResult PrefsFileFormat::Parse(std::string_view text) {
  PrefsParseResult result;
  PrefsJsonReader reader(result);
  const bool parsed = json::sax_parse(text.begin(), text.end(), &reader);
  reader.Finish(parsed);
  return result;
}

namespace {

// The values object's text, as Serialize writes it and Checksum checks it.
std::string ValuesText(const PrefMap& values) {
  // Starting from an explicit object makes an empty map come out as {} and not as null.
  json entries = json::object();
  for (const auto& [key, value] : values) {
    if (key.size() > kMaxPrefKeyBytes) continue;
    if (const auto* i = std::get_if<int>(&value)) {
      entries[key] = {{"i", *i}};
    } else if (const auto* f = std::get_if<float>(&value)) {
      // Widening to double is exact, so narrowing on the way back gives the same float: 0.1f is
      // written as 0.10000000149011612.
      if (std::isfinite(*f)) entries[key] = {{"f", static_cast<double>(*f)}};
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      if (s->size() <= kMaxPrefTextBytes) entries[key] = {{"s", *s}};
    }
  }
  // By default dump throws on invalid UTF-8; the replace handler writes U+FFFD instead. The object
  // sorts its keys, so equal maps give equal text, which the checksum relies on.
  return entries.dump(-1, ' ', false, json::error_handler_t::replace);
}

// CRC-32 (the one zip and PNG use): every burst of up to 32 flipped bits changes it.
std::uint32_t Crc32(std::string_view text) {
  // Built on the first call only. Each entry is the remainder of one byte, worked out bit by bit
  // from the lowest, which is why the polynomial stands in its reversed form.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // The register starts with all bits set so that leading zero bytes count too. The text
  // "123456789" gives cbf43926.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : text)
    crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string Hex(std::uint32_t value) {
  // Eight digits and the terminator; small values are padded, so 0x1a becomes 0000001a.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
  return text;
}

}  // namespace

// The values come first and the check last, so that the part before the check is the very text
// of the files written before there was one.
std::string PrefsFileFormat::Serialize(const PrefMap& values) {
  // The frame is joined by hand because a json object would sort "check" to the front. The check
  // covers the entries with their braces, not the version.
  const std::string entries = ValuesText(values);
  return "{\"values\":" + entries + ",\"version\":1,\"check\":\"" + Hex(Crc32(entries)) + "\"}\n";
}

// Works from the map, not from a file's bytes. Any change to what ValuesText writes, even its
// spacing, would make the checks in existing files disagree.
std::string PrefsFileFormat::Checksum(const PrefMap& values) {
  return Hex(Crc32(ValuesText(values)));
}

// A double yields nothing. The text is copied, so the reader's string stays intact.
std::optional<std::string> PrefsFileFormat::ScalarText(const Scalar& scalar) {
  if (const auto* v = std::get_if<std::int64_t>(&scalar)) return std::to_string(*v);
  if (const auto* u = std::get_if<std::uint64_t>(&scalar)) return std::to_string(*u);
  if (auto* const* s = std::get_if<std::string*>(&scalar))
    if ((*s)->size() <= kMaxPrefTextBytes) return **s;
  return std::nullopt;
}

std::optional<std::string> PrefsFileFormat::FromUtf16(std::string_view text) {
  // Without a byte-order mark the text has to open with '{', whose zero byte shows the order; that
  // brace is content and is not removed.
  bool little = false;
  if (text.size() >= 2 && text[0] == '\xFF' && text[1] == '\xFE') {
    little = true;
    text.remove_prefix(2);
  } else if (text.size() >= 2 && text[0] == '\xFE' && text[1] == '\xFF') {
    text.remove_prefix(2);
  } else if (text.size() >= 2 && text[0] == '{' && text[1] == '\0') {
    little = true;
  } else if (!(text.size() >= 2 && text[0] == '\0' && text[1] == '{')) {
    return std::nullopt;
  }
  std::string out;
  out.reserve(text.size() / 2);
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(text[i]);
    const auto b = static_cast<unsigned char>(text[i + 1]);
    return static_cast<std::uint32_t>(little ? a | (b << 8) : (a << 8) | b);
  };
  // An odd byte at the end is ignored.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    std::uint32_t cp = unit(i);
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < text.size()) {
      const std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step then
        // passes over the low half.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    // Whatever is still in this range is a half without its partner.
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}

std::optional<PrefValue> PrefsFileFormat::EntryValue(std::string_view kind, const Scalar& scalar) {
  if (kind == "i") {
    if (const auto* v = std::get_if<std::int64_t>(&scalar)) {
      if (*v >= INT_MIN && *v <= INT_MAX) return PrefValue(static_cast<int>(*v));
    } else if (const auto* u = std::get_if<std::uint64_t>(&scalar)) {
      // The parser delivers non-negative whole numbers as unsigned, so 5 arrives here and -5 in
      // the branch above.
      if (*u <= static_cast<std::uint64_t>(INT_MAX)) return PrefValue(static_cast<int>(*u));
    }
  } else if (kind == "f") {
    if (const auto* d = std::get_if<double>(&scalar)) {
      // Converting a double beyond float range is undefined, and infinity has no JSON form.
      if (std::isfinite(*d) && std::fabs(*d) <= FLT_MAX) return PrefValue(static_cast<float>(*d));
    } else if (const auto* v = std::get_if<std::int64_t>(&scalar)) {
      // A whole number is accepted as a float, though not the reverse. Large ones round: 16777217
      // becomes 16777216.
      return PrefValue(static_cast<float>(*v));
    } else if (const auto* u = std::get_if<std::uint64_t>(&scalar)) {
      return PrefValue(static_cast<float>(*u));
    }
  } else if (kind == "s") {
    if (auto* const* s = std::get_if<std::string*>(&scalar)) {
      // Moves the text out of the caller's string, which must not be relied on afterwards; a text
      // over the limit is left in place.
      if ((*s)->size() <= kMaxPrefTextBytes) return PrefValue(std::move(**s));
    }
  }
  return std::nullopt;
}

}  // namespace platform

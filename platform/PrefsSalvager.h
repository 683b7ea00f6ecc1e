#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/PrefsFileFormat.h"

namespace platform {

// Reads a preference file's text without giving up at the first error, for one that is not valid
// JSON: each entry is read on its own, a broken one is dropped, and reading goes on after it.
// Strings are read by their quotes first and checked afterwards, so a bad byte inside one spoils
// only that entry. Nothing here recurses, and every step moves forward through the text.
class PrefsSalvager {
 public:
  // Every entry that is whole, in order, up to where the text ends. Usable only when it kept an
  // entry and the text claims no version but 1. Never throws, whatever the bytes.
  static PrefsParseResult Salvage(std::string_view text);

 private:
  using Scalar = PrefsFileFormat::Scalar;
  // A string as found: read whole, read but unusable, or cut off by the end of the text.
  enum class Text { kOk, kBad, kCut };
  // A value as found: usable, well delimited but unusable, or with its structure lost.
  enum class Value { kOk, kBad, kBroken };

  PrefsSalvager(std::string_view text, PrefsParseResult& result) : text_(text), result_(result) {}

  void Run();
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  void SkipSpace();
  bool Eat(char c);
  bool ReadHex4(std::uint32_t& out);
  bool ReadEscape(std::string& out);
  Text ReadString(std::string& out);
  Value ReadNumber(Scalar& out);
  static bool Underflows(std::string_view number);
  Value ReadScalar(Scalar& out, std::string& text);
  bool SkipValue();
  Value ReadEntry(std::optional<PrefValue>& value, std::optional<std::string>& damagedText,
                  std::optional<PrefValue>& guess);
  static std::optional<PrefValue> Unclosed(PrefValue value);
  bool OpensEntry(std::size_t start);
  bool NextEntryAt(std::size_t comma) const;
  static bool OneFlipFromOne(std::string_view raw);
  void TakeGuesses();
  void UnflipBit();
  std::size_t FindValues();
  void ReadValues();
  void Resync(std::size_t from);
  void Drop(const std::string* key);

  std::string_view text_;
  std::size_t at_ = 0;
  PrefsParseResult& result_;
  // Entries whose closing quote or bracket was lost, as they would have been written.
  std::vector<std::pair<std::string, PrefValue>> guesses_;
  // Where the entries whose structure was lost lie, from their key to where reading went on.
  std::vector<std::pair<std::size_t, std::size_t>> brokenSpans_;
};

}  // namespace platform

#include "TaiXiu/Stats/DiceRecord.h"

#include <charconv>

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace TaiXiu::Game {

using platform::Prefs;

namespace {

// A whole number, plain decimal with an optional minus sign, as Store writes it.
std::optional<int64_t> ParseAhead(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || next != end) return std::nullopt;
  return value;
}

// How a stored text reads in a log line: quoted, or "missing" when there is none.
std::string Shown(const std::string& key, bool present, const std::string& text) {
  return key + (present ? " \"" + text + "\"" : " missing");
}

}  // namespace

const DiceTally& DiceRecord::AllTime() {
  if (!state().loaded) Load(0);
  return state().tally;
}

void DiceRecord::Record(int d1, int d2, int d3) {
  if (!state().loaded) Load(0);
  // A throw that Add refuses changes no count, so nothing is written.
  if (state().tally.Add(d1, d2, d3)) Store(0);
}

void DiceRecord::Load(int playerIndex) {
  State& record = state();
  record.loaded = true;
  record.tally = DiceTally{};
  const std::string facesKey = FacesKey(playerIndex), totalsKey = TotalsKey(playerIndex),
                    aheadKey = FacesAheadKey(playerIndex);
  const bool hasFaces = Prefs::HasKey(facesKey), hasTotals = Prefs::HasKey(totalsKey),
             hasAhead = Prefs::HasKey(aheadKey);
  if (!hasFaces && !hasTotals && !hasAhead) return;
  const std::string faces = Prefs::GetString(facesKey, "");
  const std::string totals = Prefs::GetString(totalsKey, "");
  const std::string aheadText = Prefs::GetString(aheadKey, "");
  // Without the key both halves count the same games, as every save before a half was lost.
  const std::optional<int64_t> ahead = hasAhead ? ParseAhead(aheadText) : int64_t{0};
  const std::optional<DiceTally::Faces> f = DiceTally::ParseFaces(faces);
  const std::optional<DiceTally::Totals> t = DiceTally::ParseTotals(totals);
  if (ahead && f && t) {
    if (auto tally = DiceTally::Parse(faces, totals, *ahead)) {
      record.tally = *tally;
      return;
    }
  }

  // Each half is checked on its own, and a half that reads is kept. Two halves that read but do
  // not count the games they should cannot tell which of them changed, so neither is kept; when
  // only the count between them is damaged, the halves themselves say what it was.
  const bool keepBoth = f && t && !ahead;
  const bool keepFaces = f && (!t || keepBoth);
  const bool keepTotals = t && (!f || keepBoth);
  record.tally = DiceTally::FromHalves(keepFaces ? *f : DiceTally::Faces{},
                                       keepTotals ? *t : DiceTally::Totals{});
  // The damaged text stays in the file the store keeps aside at the next save.
  Prefs::ReportUnreadable();
  std::string kept = keepFaces && keepTotals ? "both halves are kept"
                     : keepFaces  ? "the faces are kept and the totals start again from zero"
                     : keepTotals ? "the totals are kept and the faces start again from zero"
                                  : "they start again from zero";
  platform::Log::Error("The stored dice counts (" + Shown(facesKey, hasFaces, faces) + ", " +
                       Shown(totalsKey, hasTotals, totals) +
                       (hasAhead ? ", " + Shown(aheadKey, true, aheadText) : "") +
                       ") cannot all be used; " + kept +
                       ", and the file holding them is kept aside at the next save");
  Store(playerIndex);
}

void DiceRecord::Store(int playerIndex) {
  const DiceTally& tally = state().tally;
  Prefs::SetString(FacesKey(playerIndex), tally.FacesText());
  Prefs::SetString(TotalsKey(playerIndex), tally.TotalsText());
  const int64_t ahead = tally.Games() - tally.TotalGames();
  if (ahead != 0)
    Prefs::SetString(FacesAheadKey(playerIndex), std::to_string(ahead));
  else
    Prefs::DeleteKey(FacesAheadKey(playerIndex));
}

}  // namespace TaiXiu::Game

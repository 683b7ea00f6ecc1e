#include "TaiXiu/Stats/DiceRecord.h"

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace TaiXiu::Game {

using platform::Prefs;

const DiceTally& DiceRecord::AllTime() {
  if (!state().loaded) Load(0);
  return state().tally;
}

void DiceRecord::Record(int d1, int d2, int d3) {
  if (!state().loaded) Load(0);
  if (state().tally.Add(d1, d2, d3)) Store(0);
}

void DiceRecord::Load(int playerIndex) {
  State& record = state();
  record.loaded = true;
  record.tally = DiceTally{};
  const std::string facesKey = FacesKey(playerIndex), totalsKey = TotalsKey(playerIndex);
  if (!Prefs::HasKey(facesKey) && !Prefs::HasKey(totalsKey)) return;
  const std::string faces = Prefs::GetString(facesKey, "");
  const std::string totals = Prefs::GetString(totalsKey, "");
  if (auto tally = DiceTally::Parse(faces, totals)) {
    record.tally = *tally;
    return;
  }
  // The damaged text stays in the file the store keeps aside at the next save.
  Prefs::ReportUnreadable();
  platform::Log::Error("The stored dice counts (" + facesKey + " \"" + faces + "\", " + totalsKey +
                       " \"" + totals +
                       "\") cannot be used; they start again from zero, and the file holding them "
                       "is kept aside at the next save");
}

void DiceRecord::Store(int playerIndex) {
  Prefs::SetString(FacesKey(playerIndex), state().tally.FacesText());
  Prefs::SetString(TotalsKey(playerIndex), state().tally.TotalsText());
}

}  // namespace TaiXiu::Game

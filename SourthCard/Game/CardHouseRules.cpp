/*
 * Maps three on/off rules to integers 1 and 0 under fixed preference keys, so Load and Save must
 * stay in step, key for key.
 */
#include "SourthCard/Game/CardHouseRules.h"

#include "platform/Prefs.h"

namespace SourthCard::Game {

HouseRules CardHouseRules::Load() {
  // Default-built, so its values serve as the fallback for a key that has no stored number.
  const HouseRules common;
  HouseRules rules;
  rules.instantWins = platform::Prefs::GetInt(kInstantWinsKey, common.instantWins ? 1 : 0) != 0;
  rules.penalties = platform::Prefs::GetInt(kPenaltiesKey, common.penalties ? 1 : 0) != 0;
  rules.fivePairsCutThreeTwos =
      platform::Prefs::GetInt(kFivePairsKey, common.fivePairsCutThreeTwos ? 1 : 0) != 0;
  return rules;
}

void CardHouseRules::Save(const HouseRules& rules) {
  platform::Prefs::SetInt(kInstantWinsKey, rules.instantWins ? 1 : 0);
  platform::Prefs::SetInt(kPenaltiesKey, rules.penalties ? 1 : 0);
  platform::Prefs::SetInt(kFivePairsKey, rules.fivePairsCutThreeTwos ? 1 : 0);
  platform::Prefs::Save();
}

}  // namespace SourthCard::Game

#pragma once

#include "GameLogic/HouseRules.h"

namespace SourthCard::Game {

// The house rules the player chose for the card table, kept with the profile's preferences.
class CardHouseRules {
 public:
  static constexpr const char* kInstantWinsKey = "card_rule_instant_wins";
  static constexpr const char* kPenaltiesKey = "card_rule_penalties";
  static constexpr const char* kFivePairsKey = "card_rule_five_pairs_cut_three_twos";

  // The stored choices; a choice never made is the common rule.
  static HouseRules Load();
  // Stores the choices and writes them to the disk at once.
  static void Save(const HouseRules& rules);
};

}  // namespace SourthCard::Game

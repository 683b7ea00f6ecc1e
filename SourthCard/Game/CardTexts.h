#pragma once

#include <cstdint>
#include <string>

#include "GameLogic/Charge.h"
#include "GameLogic/Combination.h"
#include "GameLogic/GameResult.h"
#include "GameLogic/InstantWins.h"

namespace SourthCard::Game {

// The card table's words for what the rules know: the kinds of play, the instant wins, the
// charges of a result, and the rules page of the help, built from the same tables as the game.
class CardTexts {
 public:
  // "Pair", "Straight of 5", "Three consecutive pairs"... in the player's language.
  static std::string KindName(TYPE_CARD type, int count);
  static std::string KindName(TYPE_CARD type, int count, const std::string& lang);
  static std::string InstantWinName(InstantWin win);
  static std::string InstantWinName(InstantWin win, const std::string& lang);
  static std::string ChargeName(Charge charge, const std::string& lang);
  // The seat's payments beyond its place, one after another: penalties, cuts, an instant win.
  static std::string Charges(const GameResult& result, int seat);
  // What a table asks to sit down, "Entry: 600 gold", in the player's language.
  static std::string EntryGold(int64_t gold);
  // The help's page of the card rules, and its page of payments with every price, in `lang`.
  static std::string Rules(const std::string& lang);
  static std::string Payments(const std::string& lang, int seats);
};

}  // namespace SourthCard::Game

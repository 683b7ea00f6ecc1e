/*
 * Builds display strings from translated texts looked up by key, with counts and amounts filled
 * in. The overloads without a language take Helper::lang() and hand over to those that name one.
 * Rules and Payments put together whole help pages: Rules asks PlayRules which bomb beats which
 * play, and Payments reads the stakes from CardPayments, so a changed price or cut shows up in the
 * help without editing it here. No state is kept between calls.
 */
#include "SourthCard/Game/CardTexts.h"

#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Model/Helper.h"
#include "GameLogic/CardPayments.h"
#include "GameLogic/PlayRules.h"

namespace SourthCard::Game {

using Core::Model::Helper;

namespace {

// Replaces the first {0} only. A text without the placeholder still shows the value, added after a
// space, so a translation that dropped it loses no information.
std::string Filled(std::string text, const std::string& value) {
  const size_t at = text.find("{0}");
  if (at == std::string::npos) return text + " " + value;
  return text.replace(at, 3, value);
}

const char* ChargeKey(Charge charge) {
  switch (charge) {
    case Charge::kPlace:
      return "card_charge_place";
    case Charge::kInstantWin:
      return "card_charge_instant";
    case Charge::kCong:
      return "card_charge_cong";
    case Charge::kBlackTwo:
      return "card_charge_black_two";
    case Charge::kRedTwo:
      return "card_charge_red_two";
    case Charge::kThreePairs:
      return "card_charge_three_pairs";
    case Charge::kFourOfAKind:
      return "card_charge_four_kind";
    case Charge::kFourPairs:
      return "card_charge_four_pairs";
    case Charge::kFivePairs:
      return "card_charge_five_pairs";
    case Charge::kSixPairs:
      return "card_charge_six_pairs";
    case Charge::kCut:
      return "card_charge_cut";
    case Charge::kLeft:
      return "card_charge_left";
  }
  // Reached only by a value outside the cases above, since each of them returns.
  return "card_charge_place";
}

// Adds the plus for amounts above zero; zero and negative amounts appear just as ConvertMoney
// writes them.
std::string Signed(int64_t amount) {
  return (amount > 0 ? "+" : "") + Brivane::Utility::BrivaneUtility::ConvertMoney(amount);
}

// A play of each kind that can cut or be cut, for the help's list of cuts.
Combination Sample(TYPE_CARD type, int count, int top) {
  // The cards are the top id repeated, not a real hand: Sample(Pair, 2, 59) holds {59, 59}. That
  // suits a comparison by kind, length and top card, but not code that looks at the ranks inside a
  // run.
  Combination play{type, std::vector<int>(static_cast<size_t>(count), top), top};
  return play;
}

}  // namespace

std::string CardTexts::KindName(TYPE_CARD type, int count) {
  return KindName(type, count, Helper::lang());
}

std::string CardTexts::KindName(TYPE_CARD type, int count, const std::string& lang) {
  switch (type) {
    case TYPE_CARD::Single:
      return Helper::GetText(lang, "card_kind_single");
    case TYPE_CARD::Pair:
      return Helper::GetText(lang, "card_kind_pair");
    case TYPE_CARD::Triangle:
      return Helper::GetText(lang, "card_kind_triple");
    case TYPE_CARD::QuarterQuarter:
      return Helper::GetText(lang, "card_kind_four");
    default:
      break;
  }
  // Four of a kind has returned by now, so a bomb here is named by its pairs. The count is in
  // cards: 6 cards give 3 pairs. Whatever is left is named as a straight of its card count, so a
  // new kind of play needs a case of its own above.
  if (PlayRules::BombStrength(type) > 0)
    return Filled(Helper::GetText(lang, "card_kind_pairs"), std::to_string(count / 2));
  return Filled(Helper::GetText(lang, "card_kind_straight"), std::to_string(count));
}

std::string CardTexts::InstantWinName(InstantWin win) {
  return InstantWinName(win, Helper::lang());
}

std::string CardTexts::InstantWinName(InstantWin win, const std::string& lang) {
  // The key ends in the enumerator's number, so renumbering InstantWin would attach the wrong
  // texts to the wins.
  return Helper::GetText(lang, "card_instant_" + std::to_string(static_cast<int>(win)));
}

std::string CardTexts::ChargeName(Charge charge, const std::string& lang) {
  return Helper::GetText(lang, ChargeKey(charge));
}

std::string CardTexts::Charges(const GameResult& result, int seat) {
  std::string text;
  for (const GameResult::Line& line : result.lines) {
    // Lines between two other seats are left out, as are those for the place.
    if (line.charge == Charge::kPlace || (line.payer != seat && line.payee != seat)) continue;
    if (!text.empty()) text += "  ";
    text += ChargeName(line.charge, Helper::lang());
    if (line.count > 1) text += " x" + std::to_string(line.count);
    // The same line reads both ways: an amount of 500 goes to Signed as 500 for the payee and as
    // -500 for the payer.
    text += " " + Signed(line.payee == seat ? line.amount : -line.amount);
  }
  return text;
}

std::string CardTexts::EntryGold(int64_t gold) {
  return Filled(Helper::GetText("card_entry_gold"),
                Brivane::Utility::BrivaneUtility::ConvertMoney(gold));
}

std::string CardTexts::Rules(const std::string& lang) {
  std::string text = Helper::GetText(lang, "card_help_rules");
  text += "\n" + Helper::GetText(lang, "card_help_cuts");
  // Which bomb cuts what, asked of the rules themselves.
  const int two = 14 * 4 + 3;
  // The id is 14 * 4 + 3 = 59, the top of its rank, so a bomb listed against a target beats even
  // the highest play of that size.
  const std::pair<Combination, std::string> targets[] = {
      {Sample(TYPE_CARD::Single, 1, two), KindName(TYPE_CARD::Single, 1, lang)},
      {Sample(TYPE_CARD::Pair, 2, two), KindName(TYPE_CARD::Pair, 2, lang)},
      {Sample(TYPE_CARD::Triangle, 3, two), KindName(TYPE_CARD::Triangle, 3, lang)},
  };
  const std::pair<TYPE_CARD, int> bombs[] = {{TYPE_CARD::ThreePairs, 6},
                                             {TYPE_CARD::QuarterQuarter, 4},
                                             {TYPE_CARD::FourPairs, 8},
                                             {TYPE_CARD::FivePairs, 10}};
  // Each bomb gets a line with the targets it beats. Its own top card is the fixed id 40, rank 10,
  // because what is asked here is which kind cuts which.
  for (const auto& [type, count] : bombs) {
    std::string cuts;
    for (const auto& [target, name] : targets)
      if (PlayRules::Beats(Sample(type, count, 40), target)) {
        if (!cuts.empty()) cuts += ", ";
        cuts += name + " 2";
      }
    text += "\n  " + KindName(type, count, lang) + ": " + cuts;
  }
  text += "\n" + Helper::GetText(lang, "card_help_instant");
  // Walks the enumerators by number, so they have to stay consecutive from kFourTwos to
  // kFourThrees. The value 1 is preceded by a space and higher ones by a comma.
  for (int win = static_cast<int>(InstantWin::kFourTwos);
       win <= static_cast<int>(InstantWin::kFourThrees); ++win)
    text += (win > 1 ? ", " : " ") + InstantWinName(static_cast<InstantWin>(win), lang);
  return text;
}

std::string CardTexts::Payments(const std::string& lang, int seats) {
  const std::string stake = " " + Helper::GetText(lang, "card_help_stakes");
  std::string text = Helper::GetText(lang, "card_help_payments");
  // Starts at the second place, as the winner pays nothing for a place: with four seats the lines
  // are for places 2, 3 and 4.
  for (int place = 2; place <= seats; ++place)
    text += "\n  " + Helper::GetText(lang, "card_place_" + std::to_string(place)) + ": -" +
            std::to_string(CardPayments::PlaceStakes(place)) + stake;
  text += "\n  " + ChargeName(Charge::kInstantWin, lang) + ": -" +
          std::to_string(CardPayments::InstantWinStakes(seats)) + stake;
  text += "\n  " + ChargeName(Charge::kCong, lang) + ": -" +
          std::to_string(CardPayments::CongStakes(seats)) + stake;
  text += "\n" + Helper::GetText(lang, "card_help_left");
  // One line for each row of the price table, in the table's order.
  for (const CardPayments::Price& price : CardPayments::kPrices)
    text += "\n  " + ChargeName(price.charge, lang) + ": -" + std::to_string(price.stakes) + stake;
  text += "\n" + Helper::GetText(lang, "card_help_cut_pay");
  text += "\n" + Filled(Helper::GetText(lang, "card_help_leave"),
                        std::to_string(CardPayments::kLeavePerSeat));
  return text;
}

}  // namespace SourthCard::Game

/*
 * Turns twos and bombs into charges and looks up their stakes in kPrices. CutStakes prices a play
 * that was cut, and LeftInHand finds what a loser still holds; both share TwoCharge, so a two
 * costs the same either way.
 */
#include "GameLogic/CardPayments.h"

#include <algorithm>
#include <map>

#include "GameLogic/CardId.h"
#include "GameLogic/PlayRules.h"

namespace SourthCard::Game {

namespace {

Charge TwoCharge(int id) { return CardId::Suit(id) < 2 ? Charge::kBlackTwo : Charge::kRedTwo; }

// Callers pass runs of three or more; a shorter one would fall to the default and be priced as six
// pairs.
Charge PairRunCharge(int pairs) {
  switch (std::min(pairs, 6)) {
    case 3:
      return Charge::kThreePairs;
    case 4:
      return Charge::kFourPairs;
    case 5:
      return Charge::kFivePairs;
    default:
      return Charge::kSixPairs;
  }
}

}  // namespace

int CardPayments::Stakes(Charge charge) {
  // kPlace is not in the table, so a play that is neither twos nor a bomb costs 0 to cut.
  for (const Price& price : kPrices)
    if (price.charge == charge) return price.stakes;
  return 0;
}

Charge CardPayments::BombCharge(TYPE_CARD type) {
  switch (type) {
    case TYPE_CARD::ThreePairs:
      return Charge::kThreePairs;
    case TYPE_CARD::QuarterQuarter:
      return Charge::kFourOfAKind;
    case TYPE_CARD::FourPairs:
      return Charge::kFourPairs;
    case TYPE_CARD::FivePairs:
      return Charge::kFivePairs;
    case TYPE_CARD::SixPairs:
      return Charge::kSixPairs;
    default:
      return Charge::kPlace;
  }
}

int CardPayments::CutStakes(const Combination& cut) {
  if (PlayRules::IsTwos(cut)) {
    int stakes = 0;
    for (int id : cut.cards) stakes += Stakes(TwoCharge(id));
    return stakes;
  }
  return Stakes(BombCharge(cut.type));
}

std::vector<std::pair<Charge, int>> CardPayments::LeftInHand(const std::vector<int>& hand) {
  std::map<int, int> ranks;
  std::map<Charge, int> counts;
  for (int id : hand) {
    if (!CardId::IsGameId(id)) continue;
    ++ranks[CardId::Rank(id)];
    if (CardId::Rank(id) == CardId::kRankTwo) ++counts[TwoCharge(id)];
  }
  // A four of a kind also counts as a pair in the run below: 5 5 5 5 6 6 7 7 is charged as both a
  // four of a kind and three pairs.
  for (const auto& [rank, n] : ranks)
    if (n == 4 && rank != CardId::kRankTwo) ++counts[Charge::kFourOfAKind];
  int run = 0;
  // Goes one rank past the ace so that a run ending in aces, such as Q Q K K A A, is still closed
  // and counted; twos never extend a run.
  for (int rank = CardId::kRankThree; rank <= CardId::kRankAce + 1; ++rank) {
    const auto it = ranks.find(rank);
    if (rank <= CardId::kRankAce && it != ranks.end() && it->second >= 2) {
      ++run;
      continue;
    }
    if (run >= 3) ++counts[PairRunCharge(run)];
    run = 0;
  }
  std::vector<std::pair<Charge, int>> left;
  for (const Price& price : kPrices)
    if (const auto it = counts.find(price.charge); it != counts.end())
      left.emplace_back(price.charge, it->second);
  return left;
}

}  // namespace SourthCard::Game

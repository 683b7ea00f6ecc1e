/*
 * Turns a set of card ids into a named play and judges one play against another. Classify
 * validates and sorts the ids, then tries the kinds in turn; the kind and top card it records are
 * what IsTwos, IsCut and Beats go by. Bombs are compared on a scale of their own, not by their
 * enum values.
 */
#include "GameLogic/PlayRules.h"

#include <algorithm>

#include "GameLogic/Algorithm.h"
#include "GameLogic/CardId.h"

namespace SourthCard::Game {

namespace {

// Compares neighbours only, so the ids must already be sorted.
bool Distinct(const std::vector<int>& sorted) {
  return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

}  // namespace

// Relies on the straights being consecutive in TYPE_CARD: length 5 gives 8 + 5 - 3 = 10, FiveWire.
// The length is not checked here.
TYPE_CARD PlayRules::StraightType(int length) {
  return static_cast<TYPE_CARD>(static_cast<int>(TYPE_CARD::ThirdWire) + length - 3);
}

TYPE_CARD PlayRules::PairRunType(int pairs) {
  return static_cast<TYPE_CARD>(static_cast<int>(TYPE_CARD::ThreePairs) + pairs - 3);
}

std::optional<Combination> PlayRules::Classify(std::vector<int> ids) {
  if (ids.empty() || ids.size() > 13) return std::nullopt;
  if (!std::all_of(ids.begin(), ids.end(), CardId::IsGameId)) return std::nullopt;
  Algorithm::SortTang(ids);
  if (!Distinct(ids)) return std::nullopt;
  const int n = static_cast<int>(ids.size());
  Combination play{TYPE_CARD::Single, ids, ids.back()};
  if (n == 1) return play;
  if (n == 2 && Algorithm::CheckDoi(ids[0], ids[1]) != -1) {
    play.type = TYPE_CARD::Pair;
    return play;
  }
  if (n == 3 && Algorithm::CheckSamCo(ids[0], ids[1], ids[2]) != -1) {
    play.type = TYPE_CARD::Triangle;
    return play;
  }
  if (n == 4 && Algorithm::CheckTuQuy(ids) != -1) {
    play.type = TYPE_CARD::QuarterQuarter;
    return play;
  }
  // Twos have had their chance as a single, pair, triple or four. With a two sorted last, this one
  // look keeps them out of straights and pair runs.
  if (CardId::Rank(ids.back()) == CardId::kRankTwo) return std::nullopt;
  if (n >= 3 && n <= 12) {
    std::vector<int> ranks;
    for (int id : ids) ranks.push_back(CardId::Rank(id));
    if (Algorithm::CheckDay(ranks) != -1) {
      play.type = StraightType(n);
      return play;
    }
  }
  if (n % 2 == 0 && n >= 6 && n <= 12) {
    std::vector<int> pairs = ids;
    if (Algorithm::CheckDoiThong(pairs, n / 2) != -1) {
      play.type = PairRunType(n / 2);
      return play;
    }
  }
  return std::nullopt;
}

// The enum's order will not do here: QuarterQuarter is 7 there, above FourPairs at 3, yet it is
// the weaker bomb.
int PlayRules::BombStrength(TYPE_CARD type) {
  switch (type) {
    case TYPE_CARD::ThreePairs:
      return 1;
    case TYPE_CARD::QuarterQuarter:
      return 2;
    case TYPE_CARD::FourPairs:
      return 3;
    case TYPE_CARD::FivePairs:
      return 4;
    case TYPE_CARD::SixPairs:
      return 5;
    default:
      return 0;
  }
}

bool PlayRules::IsTwos(const Combination& play) {
  return (play.type == TYPE_CARD::Single || play.type == TYPE_CARD::Pair ||
          play.type == TYPE_CARD::Triangle) &&
         CardId::Rank(play.top) == CardId::kRankTwo;
}

bool PlayRules::IsCut(const Combination& play, const Combination& onTable) {
  return BombStrength(play.type) > 0 && (IsTwos(onTable) || BombStrength(onTable.type) > 0);
}

bool PlayRules::Beats(const Combination& play, const Combination& onTable,
                      const HouseRules& rules) {
  // Also settles two bombs of the same kind, by top card, before any strength is compared.
  if (play.type == onTable.type && play.count() == onTable.count()) return play.top > onTable.top;
  const int bomb = BombStrength(play.type);
  if (bomb == 0) return false;
  if (IsTwos(onTable)) {
    if (onTable.type == TYPE_CARD::Single) return true;
    // Three pairs (1) fall short of the 2 needed here; four pairs (3) pass.
    if (onTable.type == TYPE_CARD::Pair) return bomb >= BombStrength(TYPE_CARD::QuarterQuarter);
    return rules.fivePairsCutThreeTwos && bomb >= BombStrength(TYPE_CARD::FivePairs);
  }
  const int against = BombStrength(onTable.type);
  return against > 0 && bomb > against;
}

}  // namespace SourthCard::Game

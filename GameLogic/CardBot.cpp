#include "GameLogic/CardBot.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "GameLogic/CardId.h"
#include "GameLogic/PlayRules.h"

namespace SourthCard::Game {

namespace {

constexpr int kRanks = CardId::kRankTwo + 1;
constexpr int kRunPairsMin = 3;
constexpr int kRunPairsMax = 6;

// The cards of each rank, lowest first.
using ByRank = std::array<std::vector<int>, kRanks>;

ByRank Group(const std::vector<int>& hand) {
  ByRank ranks;
  std::vector<int> sorted = hand;
  std::sort(sorted.begin(), sorted.end());
  for (int id : sorted) ranks[static_cast<size_t>(CardId::Rank(id))].push_back(id);
  return ranks;
}

const std::vector<int>& At(const ByRank& ranks, int rank) {
  return ranks[static_cast<size_t>(rank)];
}

// Every k-card subset of `cards`, in order.
void Subsets(const std::vector<int>& cards, size_t k, size_t from, std::vector<int>& chosen,
             std::vector<std::vector<int>>& out) {
  if (chosen.size() == k) {
    out.push_back(chosen);
    return;
  }
  for (size_t i = from; i < cards.size(); ++i) {
    chosen.push_back(cards[i]);
    Subsets(cards, k, i + 1, chosen, out);
    chosen.pop_back();
  }
}

std::vector<std::vector<int>> SameRank(const ByRank& ranks, size_t k) {
  std::vector<std::vector<int>> plays;
  for (const auto& cards : ranks) {
    if (cards.size() < k) continue;
    std::vector<int> chosen;
    Subsets(cards, k, 0, chosen, plays);
  }
  return plays;
}

// Runs of `length` ranks with `perRank` cards each below the top, ending at every card set of
// the top rank; twos never take part.
std::vector<std::vector<int>> Runs(const ByRank& ranks, int length, size_t perRank) {
  std::vector<std::vector<int>> plays;
  for (int low = CardId::kRankThree; low + length - 1 <= CardId::kRankAce; ++low) {
    const int top = low + length - 1;
    bool whole = true;
    for (int r = low; r <= top && whole; ++r) whole = At(ranks, r).size() >= perRank;
    if (!whole) continue;
    std::vector<int> below;
    for (int r = low; r < top; ++r)
      below.insert(below.end(), At(ranks, r).begin(),
                   At(ranks, r).begin() + static_cast<std::ptrdiff_t>(perRank));
    std::vector<std::vector<int>> tops;
    std::vector<int> chosen;
    Subsets(At(ranks, top), perRank, 0, chosen, tops);
    for (const auto& t : tops) {
      std::vector<int> play = below;
      play.insert(play.end(), t.begin(), t.end());
      plays.push_back(play);
    }
  }
  return plays;
}

// Ranks that belong to a four of a kind or to a run of three or more pairs: the seat's bombs.
std::array<bool, kRanks> BombRanks(const ByRank& ranks) {
  std::array<bool, kRanks> bomb{};
  for (int r = CardId::kRankThree; r <= CardId::kRankTwo; ++r)
    if (At(ranks, r).size() == 4) bomb[static_cast<size_t>(r)] = true;
  for (int low = CardId::kRankThree; low <= CardId::kRankAce;) {
    int high = low;
    while (high <= CardId::kRankAce && At(ranks, high).size() >= 2) ++high;
    if (high - low >= kRunPairsMin)
      for (int r = low; r < high; ++r) bomb[static_cast<size_t>(r)] = true;
    low = std::max(high, low + 1);
  }
  return bomb;
}

// A bomb as it lies in a hand: a four of a kind (low == high) or a longest run of pairs.
struct BombSpan {
  int low = 0;
  int high = 0;
  bool four = false;
};

std::vector<BombSpan> BombSpans(const ByRank& ranks) {
  std::vector<BombSpan> spans;
  for (int r = CardId::kRankThree; r <= CardId::kRankTwo; ++r)
    if (At(ranks, r).size() == 4) spans.push_back({r, r, true});
  for (int low = CardId::kRankThree; low <= CardId::kRankAce;) {
    int high = low;
    while (high <= CardId::kRankAce && At(ranks, high).size() >= 2) ++high;
    if (high - low >= kRunPairsMin) spans.push_back({low, high - 1, false});
    low = std::max(high, low + 1);
  }
  return spans;
}

std::vector<std::vector<int>> Bombs(const ByRank& ranks) {
  std::vector<std::vector<int>> bombs = SameRank(ranks, 4);
  for (int pairs = kRunPairsMin; pairs <= kRunPairsMax; ++pairs)
    for (auto& run : Runs(ranks, pairs, 2)) bombs.push_back(run);
  return bombs;
}

// How reluctantly a seat makes a play, lowest first.
enum class Cost { Free, BreaksASet, UsesTwos, Bomb, BombBreakingABomb, BreaksABomb };

struct Judged {
  std::vector<int> cards;
  Combination play;
  Cost cost = Cost::Free;
  int damage = 0;
};

class Chooser {
 public:
  explicit Chooser(const CardBot::Situation& s)
      : s_(s), ranks_(Group(s.hand)), bombRanks_(BombRanks(ranks_)), spans_(BombSpans(ranks_)) {}

  std::optional<std::vector<int>> Answer() const {
    const Combination& table = *s_.onTable;
    std::vector<std::vector<int>> tries = CardBot::PlaysOf(s_.hand, table.type, table.count());
    const bool cutting = PlayRules::IsTwos(table) || PlayRules::BombStrength(table.type) > 0;
    if (cutting || Urgent())
      for (auto& bomb : Bombs(ranks_)) tries.push_back(bomb);
    std::optional<Judged> best;
    for (const auto& cards : tries) {
      std::optional<Combination> play = PlayRules::Classify(cards);
      if (!play || !PlayRules::Beats(*play, table, s_.rules) || !Holds(*play)) continue;
      const Cost cost = CostOf(*play);
      if (!Allowed(cost, table)) continue;
      // The cheapest play; between bombs that break another, the one that breaks the weakest.
      Judged judged{cards, *play, cost, cost == Cost::BombBreakingABomb ? Damage(cards) : 0};
      if (!best || std::tie(judged.cost, judged.damage, judged.play.top) <
                       std::tie(best->cost, best->damage, best->play.top))
        best = std::move(judged);
    }
    if (!best) return std::nullopt;
    return best->play.cards;
  }

  std::vector<int> Lead() const {
    std::vector<int> hand = s_.hand;
    std::sort(hand.begin(), hand.end());
    if (PlayRules::Classify(hand)) return hand;
    std::vector<int> lead = LeadFrom(LeadCard(hand));
    // A rival about to go out is not handed a trick of singles while anything else will do.
    if (lead.size() == 1 && s_.fewestOthers == 1 && s_.mustPlay < 0) {
      for (size_t k : {size_t{2}, size_t{3}})
        for (auto& set : SameRank(ranks_, k))
          if (CostOf(*PlayRules::Classify(set)) <= Cost::BreaksASet) return set;
      // Its highest card, unless that is part of a bomb and another will do.
      for (auto it = hand.rbegin(); it != hand.rend(); ++it)
        if (!IsBombRank(CardId::Rank(*it))) return {*it};
      return {hand.back()};
    }
    return lead;
  }

 private:
  bool Urgent() const {
    return static_cast<int>(s_.hand.size()) <= CardBot::kUrgentOwnCards ||
           s_.fewestOthers <= CardBot::kUrgentOtherCards;
  }
  bool IsBombRank(int rank) const { return bombRanks_[static_cast<size_t>(rank)]; }
  bool Holds(const Combination& play) const {
    return s_.mustPlay < 0 ||
           std::find(play.cards.begin(), play.cards.end(), s_.mustPlay) != play.cards.end();
  }

  // The strongest four of a kind or run of pairs of the hand that playing `cards` leaves
  // broken, part of it gone and the rest staying (BombStrength), or 0 when none is. A bomb
  // played whole, or cards it can spare, break nothing.
  int Damage(const std::vector<int>& cards) const {
    std::array<int, kRanks> taken{};
    for (int id : cards) ++taken[static_cast<size_t>(CardId::Rank(id))];
    int damage = 0;
    for (const BombSpan& span : spans_) {
      bool touched = false, whole = true, kept = true;
      for (int r = span.low; r <= span.high; ++r) {
        const int t = taken[static_cast<size_t>(r)];
        const int left = static_cast<int>(At(ranks_, r).size()) - t;
        touched = touched || t > 0;
        whole = whole && (span.four ? left == 0 : t == 2);
        kept = kept && (span.four ? t == 0 : left >= 2);
      }
      const int pairs = span.high - span.low + 1;
      const bool played = whole && (span.four || static_cast<int>(cards.size()) == 2 * pairs);
      if (!touched || kept || played) continue;
      const TYPE_CARD type = span.four ? TYPE_CARD::QuarterQuarter : PlayRules::PairRunType(pairs);
      damage = std::max(damage, PlayRules::BombStrength(type));
    }
    return damage;
  }

  Cost CostOf(const Combination& play) const {
    if (PlayRules::BombStrength(play.type) > 0)
      return Damage(play.cards) > 0 ? Cost::BombBreakingABomb : Cost::Bomb;
    for (int id : play.cards)
      if (IsBombRank(CardId::Rank(id))) return Cost::BreaksABomb;
    if (CardId::Rank(play.top) == CardId::kRankTwo) return Cost::UsesTwos;
    const bool set = play.type == TYPE_CARD::Single || play.type == TYPE_CARD::Pair ||
                     play.type == TYPE_CARD::Triangle;
    if (set && static_cast<int>(At(ranks_, CardId::Rank(play.top)).size()) > play.count())
      return Cost::BreaksASet;
    return Cost::Free;
  }

  // Twos answer an ace or a two, bombs cut twos and bombs; near the end everything goes.
  bool Allowed(Cost cost, const Combination& table) const {
    if (Urgent()) return true;
    switch (cost) {
      case Cost::UsesTwos:
        return CardId::Rank(table.top) >= CardId::kRankAce;
      case Cost::Bomb:
      case Cost::BombBreakingABomb:
        return PlayRules::IsTwos(table) || PlayRules::BombStrength(table.type) > 0;
      case Cost::BreaksABomb:
        return false;
      default:
        return true;
    }
  }

  // The lowest combination that holds `lowest`: a straight up from it that stops short of the
  // bombs, else every card of its rank. A card of a bomb leads that bomb whole, the one that
  // breaks the least of the hand's other bombs, even at the opening.
  std::vector<int> LeadFrom(int lowest) const {
    const int rank = CardId::Rank(lowest);
    if (IsBombRank(rank)) {
      std::optional<std::vector<int>> least;
      int leastDamage = 0;
      for (auto& bomb : Bombs(ranks_)) {
        if (std::find(bomb.begin(), bomb.end(), lowest) == bomb.end()) continue;
        const int damage = Damage(bomb);
        if (!least || damage < leastDamage) {
          least = bomb;
          leastDamage = damage;
        }
      }
      if (least) return *least;
    }
    std::vector<int> straight{lowest};
    for (int r = rank + 1; r <= CardId::kRankAce && !At(ranks_, r).empty(); ++r) {
      if (IsBombRank(r)) break;
      straight.push_back(At(ranks_, r).front());
    }
    if (straight.size() >= 3) return straight;
    return At(ranks_, rank);
  }

  // The card a lead is built on: the one it must hold, else the lowest that is neither a two
  // nor part of a bomb, else the lowest that is no two, else the lowest.
  int LeadCard(const std::vector<int>& sorted) const {
    if (s_.mustPlay >= 0) return s_.mustPlay;
    for (int id : sorted)
      if (CardId::Rank(id) != CardId::kRankTwo && !IsBombRank(CardId::Rank(id))) return id;
    for (int id : sorted)
      if (CardId::Rank(id) != CardId::kRankTwo) return id;
    return sorted.front();
  }

  const CardBot::Situation& s_;
  ByRank ranks_;
  std::array<bool, kRanks> bombRanks_;
  std::vector<BombSpan> spans_;
};

}  // namespace

std::vector<std::vector<int>> CardBot::PlaysOf(const std::vector<int>& hand, TYPE_CARD type,
                                               int count) {
  const ByRank ranks = Group(hand);
  switch (type) {
    case TYPE_CARD::Single:
      return SameRank(ranks, 1);
    case TYPE_CARD::Pair:
      return SameRank(ranks, 2);
    case TYPE_CARD::Triangle:
      return SameRank(ranks, 3);
    case TYPE_CARD::QuarterQuarter:
      return SameRank(ranks, 4);
    default:
      break;
  }
  if (PlayRules::BombStrength(type) > 0) return Runs(ranks, count / 2, 2);
  return Runs(ranks, count, 1);
}

std::optional<std::vector<int>> CardBot::Choose(const Situation& situation) {
  if (situation.hand.empty()) return std::nullopt;
  const Chooser chooser(situation);
  if (!situation.onTable) return chooser.Lead();
  return chooser.Answer();
}

}  // namespace SourthCard::Game

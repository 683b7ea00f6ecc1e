// Who wins at the card table when computer seats play whole games on the rules alone: the share
// of games each seat wins with four computer seats, and with a greedy player at seat 0 (always
// the lowest play that beats the table, twos and bombs spent freely, the lowest card to lead).
// Each table plays a run of games, the last winner opening the next as at the real table.
//   card_win_shares [games] [seed]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

#include "GameLogic/CardBot.h"
#include "GameLogic/CardGame.h"
#include "GameLogic/PlayRules.h"

namespace {

using SourthCard::Game::CardBot;
using SourthCard::Game::CardGame;
using SourthCard::Game::Combination;
using SourthCard::Game::PlayRules;
using SourthCard::Game::TYPE_CARD;

constexpr int kSeats = 4;
// A table is kept for this many games because the last winner opens the next one. A run of 25
// games uses three tables, of 10, 10 and 5 games.
constexpr int kGamesPerTable = 10;

// Shows the bot only its own hand, the table and the fewest cards held by another seat. An empty
// result makes Play pass for the seat.
std::optional<std::vector<int>> Computer(const CardGame& game, int seat) {
  CardBot::Situation s;
  s.hand = game.Hand(seat);
  s.onTable = game.OnTable();
  s.mustPlay = game.MustPlay();
  s.fewestOthers = game.FewestCardsBesides(seat);
  s.rules = game.Rules();
  return CardBot::Choose(s);
}

// With nothing on the table it leads one card: the one that must be played, if there is one, else
// the front of the hand, which counts on the hand being sorted lowest first.
std::optional<std::vector<int>> Greedy(const CardGame& game, int seat) {
  const std::vector<int>& hand = game.Hand(seat);
  const std::optional<Combination>& table = game.OnTable();
  if (!table) return std::vector<int>{game.MustPlay() >= 0 ? game.MustPlay() : hand.front()};
  std::optional<std::vector<int>> best;
  int bestTop = 0;
  const auto consider = [&](const std::vector<int>& cards) {
    const std::optional<Combination> play = PlayRules::Classify(cards);
    if (!play || !PlayRules::Beats(*play, *table, game.Rules())) return;
    // The strict comparison keeps the first found of several plays with the same top card. bestTop
    // means nothing until best is set.
    if (!best || play->top < bestTop) {
      best = cards;
      bestTop = play->top;
    }
  };
  for (const auto& cards : CardBot::PlaysOf(hand, table->type, table->count())) consider(cards);
  // Bombs are tried only when no play of the table's own type and size beats it. Six pairs are the
  // longest run that fits in a 13-card hand.
  if (!best) {
    for (const auto& cards : CardBot::PlaysOf(hand, TYPE_CARD::QuarterQuarter, 4)) consider(cards);
    for (int pairs = 3; pairs <= 6; ++pairs)
      for (const auto& cards : CardBot::PlaysOf(hand, PlayRules::PairRunType(pairs), 2 * pairs))
        consider(cards);
  }
  return best;
}

struct Tally {
  std::array<long, kSeats> wins{};
  long games = 0;
  long instant = 0;
  long stuck = 0;
};

// The generator is used here only to shuffle, and each deck is rebuilt in order first, so a seed
// fixes the deals.
Tally Play(long games, uint32_t seed, bool greedyAtZero) {
  std::mt19937 rng(seed);
  Tally tally;
  while (tally.games < games) {
    CardGame game(kSeats);
    for (int round = 0; round < kGamesPerTable && tally.games < games; ++round) {
      std::vector<int> deck(52);
      std::iota(deck.begin(), deck.end(), 0);
      std::shuffle(deck.begin(), deck.end(), rng);
      game.Deal(deck);
      game.Begin();
      if (game.InstantWinOf() != SourthCard::Game::InstantWin::kNone) ++tally.instant;
      for (int move = 0; game.CurrentPhase() == CardGame::Phase::kPlaying; ++move) {
        // Ends a game that doesn't finish, after 2001 moves. It still counts in games, and so in
        // the divisor of the shares.
        if (move > 2000) {
          ++tally.stuck;
          break;
        }
        const int seat = game.Turn();
        const auto choice = greedyAtZero && seat == 0 ? Greedy(game, seat) : Computer(game, seat);
        // A refused play becomes a pass, so a bad choice doesn't stop the run.
        if (!choice || game.Play(seat, *choice) != CardGame::Refusal::kNone) game.Pass(seat);
      }
      if (game.Winner() >= 0) ++tally.wins[static_cast<size_t>(game.Winner())];
      ++tally.games;
    }
  }
  return tally;
}

void Report(const char* what, const Tally& t) {
  std::printf("%s: %ld games (%ld won as dealt, %ld unfinished)\n", what, t.games, t.instant,
              t.stuck);
  for (int seat = 0; seat < kSeats; ++seat) {
    const double p =
        static_cast<double>(t.wins[static_cast<size_t>(seat)]) / static_cast<double>(t.games);
    // Half-width of the 95% interval by the normal approximation: a share of 0.25 over 20000 games
    // gives about 0.006, printed as 0.60.
    const double margin = 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(t.games));
    std::printf("  seat %d: %5.2f%% +/- %.2f\n", seat, 100 * p, 100 * margin);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long games = argc > 1 ? std::atol(argv[1]) : 20000;
  const auto seed = static_cast<uint32_t>(argc > 2 ? std::atol(argv[2]) : 1);
  Report("four computer seats", Play(games, seed, false));
  // The next seed gives this run other deals than the first.
  Report("a greedy player at seat 0, three computer seats", Play(games, seed + 1, true));
  return 0;
}

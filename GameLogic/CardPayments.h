#pragma once

#include <array>
#include <utility>
#include <vector>

#include "GameLogic/Charge.h"
#include "GameLogic/Combination.h"

namespace SourthCard::Game {

// Every price of the card table, in stakes: what the places pay, the instant wins, a loser who
// never played, what is left in a loser's hand and what a cut costs. The help shows this table.
class CardPayments {
 public:
  struct Price {
    Charge charge;
    int stakes;
  };
  // The prices of a card or a bomb, for what is left in a hand and for a cut.
  static constexpr std::array<Price, 7> kPrices{{
      {Charge::kBlackTwo, 1},
      {Charge::kRedTwo, 2},
      {Charge::kThreePairs, 2},
      {Charge::kFourOfAKind, 3},
      {Charge::kFourPairs, 4},
      {Charge::kFivePairs, 5},
      {Charge::kSixPairs, 6},
  }};
  // A loser who never played pays this many times what the last place pays.
  static constexpr int kCongTimesLast = 2;
  // A seat that leaves during a game pays each other seat this many stakes.
  static constexpr int kLeavePerSeat = 1;

  // What place `place` (2 and later) pays the winner.
  static constexpr int PlaceStakes(int place) { return place - 1; }
  static constexpr int LastPlaceStakes(int seats) { return PlaceStakes(seats); }
  // What each other seat pays an instant winner: as a last place does.
  static constexpr int InstantWinStakes(int seats) { return LastPlaceStakes(seats); }
  static constexpr int CongStakes(int seats) { return kCongTimesLast * LastPlaceStakes(seats); }
  // The price of one charge of kPrices, 0 for any other.
  static int Stakes(Charge charge);
  // The charge of a bomb of this kind; kPlace for a play that is no bomb.
  static Charge BombCharge(TYPE_CARD type);
  // What cutting this play costs the seat that played it: its twos, or its bomb.
  static int CutStakes(const Combination& cut);
  // The twos and bombs of a hand (game ids) that a loser pays for, with how many of each: each
  // two by colour, each four of a kind other than the twos, and each longest run of three or
  // more consecutive pairs.
  static std::vector<std::pair<Charge, int>> LeftInHand(const std::vector<int>& hand);
};

}  // namespace SourthCard::Game

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace TaiXiu::Game {

// The board's fixed numbers and the two rules that turn dice and bets into gold.
// Door indices: 0 big, 1-6 the specific triples, 7 small, 8 any triple, 9-22 the totals 4 to 17,
// 23-28 the faces 1 to 6.
class DoorUtil {
 public:
  static constexpr int kDoorCount = 29;
  static constexpr int kBig = 0;
  static constexpr int kSmall = 7;
  static constexpr int kAnyTriple = 8;

  // Payout multiplier by door index; a winning bet b is paid b * (1 + multiplier).
  static constexpr std::array<int32_t, kDoorCount> arrRatio = {
      1, 50, 50, 50, 50, 50, 50, 1,  24, 50, 18, 14, 12, 8, 6,
      6, 6,  6,  8,  12, 14, 18, 50, 1,  1,  1,  1,  1,  1};

  static constexpr int TripleDoor(int face) { return face; }
  static constexpr int TotalDoor(int total) { return total + 5; }
  static constexpr int FaceDoor(int face) { return face + 22; }

  // What a bet on a winning door pays back, the stake included.
  static int64_t Payout(int door, int64_t bet);

  // The winning doors of three dice in the order the board lights them: big or small, any
  // triple and the specific triple, the faces shown from 1 up, the total.
  static std::vector<int> CalculationResults(int value1, int value2, int value3);

  // Each seat's settlement for one game. A seat with a bet on a winning door gets the payouts of
  // all its winning doors (0 or more, handed to Win); its stakes on losing doors were already
  // taken when the chips were placed. A seat whose every bet lost gets minus its stakes (handed
  // to Lose, which only shows them). `listValueBet` holds every door's bets by seat, in
  // door-index order; seats without any bet have no entry in the result.
  static std::map<int, int64_t> SendResult(const std::vector<int>& listResultsOfTheDoor,
                                           const std::vector<std::map<int, int64_t>>& listValueBet,
                                           int seatCount);
};

}  // namespace TaiXiu::Game

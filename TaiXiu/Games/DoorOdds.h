#pragma once

#include <cstdint>

namespace TaiXiu::Game {

// The exact odds of the board, worked out from the 216 equally likely throws of three dice by
// the rules of each kind of door, and how far an observed return may stray from them by chance.
class DoorOdds {
 public:
  // Throws out of 216 on which the door wins.
  static int WinningThrows(int door);
  // What one unit staked on the door brings back on average, the stake included.
  static double ExactReturn(int door);
  // The share of every stake on the door that the house keeps on average: 1 - ExactReturn.
  static double HouseEdge(int door);
  // The standard deviation of the return of a unit staked on the door on a single throw.
  static double ReturnSpread(int door);
  // How many standard errors an observed return lies from the exact one, for a door whose games
  // took `stakes` in all with the squares of each game's stakes adding up to `gameStakeSquares`.
  // 0 when nothing was staked.
  static double Deviation(int door, int64_t stakes, int64_t payouts, double gameStakeSquares);
};

}  // namespace TaiXiu::Game

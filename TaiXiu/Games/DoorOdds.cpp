/*
 * Counts a door's winning throws by trying all 216, and derives the other figures from that chance
 * p and the door's payout ratio. A unit staked brings back either the full multiple or nothing, so
 * its average is the multiple times p and its spread the multiple times the square root of p(1 -
 * p). A door number outside the board gives 0.
 */
#include "TaiXiu/Games/DoorOdds.h"

#include <cmath>

#include "TaiXiu/Object/DoorUtil.h"

namespace TaiXiu::Game {

namespace {

// Whether a door wins on a throw, read straight off the board's rules.
bool Wins(int door, int a, int b, int c) {
  const int total = a + b + c;
  const bool triple = a == b && b == c;
  // Big and small go by the total alone, triples included; 3 and 18 are neither.
  if (door == DoorUtil::kBig) return total >= 11 && total <= 17;
  if (door == DoorUtil::kSmall) return total >= 4 && total <= 10;
  if (door == DoorUtil::kAnyTriple) return triple;
  if (door >= 1 && door <= 6) return triple && a == door;
  if (door >= DoorUtil::TotalDoor(4) && door <= DoorUtil::TotalDoor(17))
    return total == door - DoorUtil::TotalDoor(0);
  if (door >= DoorUtil::FaceDoor(1) && door <= DoorUtil::FaceDoor(6)) {
    const int face = door - DoorUtil::FaceDoor(0);
    // One, two or three matching dice win alike: 216 - 125 = 91 throws.
    return a == face || b == face || c == face;
  }
  return false;
}

// The ratio is the profit alone, hence 1 more for the stake. The index is unchecked, so callers
// test the door's range first.
double Multiple(int door) { return 1.0 + DoorUtil::arrRatio[static_cast<size_t>(door)]; }

}  // namespace

int DoorOdds::WinningThrows(int door) {
  int throws = 0;
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b)
      for (int c = 1; c <= 6; ++c) throws += Wins(door, a, b, c) ? 1 : 0;
  return throws;
}

double DoorOdds::ExactReturn(int door) {
  if (door < 0 || door >= DoorUtil::kDoorCount) return 0;
  return WinningThrows(door) / 216.0 * Multiple(door);
}

double DoorOdds::HouseEdge(int door) {
  if (door < 0 || door >= DoorUtil::kDoorCount) return 0;
  return 1 - ExactReturn(door);
}

double DoorOdds::ReturnSpread(int door) {
  if (door < 0 || door >= DoorUtil::kDoorCount) return 0;
  const double p = WinningThrows(door) / 216.0;
  return Multiple(door) * std::sqrt(p * (1 - p));
}

double DoorOdds::Deviation(int door, int64_t stakes, int64_t payouts, double gameStakeSquares) {
  if (stakes <= 0 || gameStakeSquares <= 0) return 0;
  const double staked = static_cast<double>(stakes);
  const double observed = static_cast<double>(payouts) / staked;
  // Variances of separate games add up by squared stakes. Ten games of 100 give the root of
  // 100000, about 316, over 1000 staked: 0.316 of the single-throw spread.
  const double error = ReturnSpread(door) * std::sqrt(gameStakeSquares) / staked;
  return error > 0 ? (observed - ExactReturn(door)) / error : 0;
}

}  // namespace TaiXiu::Game

#include "TaiXiu/Object/DoorUtil.h"

#include <algorithm>

namespace TaiXiu::Game {

int64_t DoorUtil::Payout(int door, int64_t bet) {
  if (door < 0 || door >= kDoorCount) return 0;
  return bet + bet * arrRatio[static_cast<size_t>(door)];
}

std::vector<int> DoorUtil::CalculationResults(int value1, int value2, int value3) {
  std::vector<int> doors;
  const int total = value1 + value2 + value3;
  // Three ones and three sixes make neither big nor small.
  if (total >= 4 && total <= 10)
    doors.push_back(kSmall);
  else if (total >= 11 && total <= 17)
    doors.push_back(kBig);
  if (value1 == value2 && value2 == value3) {
    doors.push_back(kAnyTriple);
    doors.push_back(TripleDoor(value2));
  }
  for (int face = 1; face <= 6; ++face)
    if (value1 == face || value2 == face || value3 == face) doors.push_back(FaceDoor(face));
  if (total >= 4 && total <= 17) doors.push_back(TotalDoor(total));
  return doors;
}

std::map<int, int64_t> DoorUtil::SendResult(const std::vector<int>& listResultsOfTheDoor,
                                            const std::vector<std::map<int, int64_t>>& listValueBet,
                                            int seatCount) {
  std::map<int, int64_t> amounts;
  std::vector<int> losing;
  for (int d = 0; d < static_cast<int>(listValueBet.size()); ++d) losing.push_back(d);
  for (int d : listResultsOfTheDoor) {
    if (d < 0 || d >= static_cast<int>(listValueBet.size())) continue;
    std::erase(losing, d);
    const auto& bets = listValueBet[static_cast<size_t>(d)];
    for (int k = 0; k < seatCount; ++k)
      if (auto it = bets.find(k); it != bets.end()) amounts[k] += Payout(d, it->second);
  }
  for (int d : losing) {
    const auto& bets = listValueBet[static_cast<size_t>(d)];
    for (int k = 0; k < seatCount; ++k)
      if (auto it = bets.find(k); it != bets.end()) amounts[k] -= it->second;
  }
  return amounts;
}

}  // namespace TaiXiu::Game

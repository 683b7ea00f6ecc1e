#include "TaiXiu/Object/DoorUtil.h"

#include <algorithm>

#include "GameCore/Util/Saturating.h"

namespace TaiXiu::Game {

int64_t DoorUtil::Payout(int door, int64_t bet) {
  if (door < 0 || door >= kDoorCount) return 0;
  using ::Core::Util::Saturating;
  return Saturating::Add(bet, Saturating::Multiply(bet, arrRatio[static_cast<size_t>(door)]));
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
  std::map<int, int64_t> paid;
  std::map<int, int64_t> lost;
  std::vector<bool> wins(listValueBet.size(), false);
  for (int d : listResultsOfTheDoor)
    if (d >= 0 && d < static_cast<int>(listValueBet.size())) wins[static_cast<size_t>(d)] = true;
  for (size_t d = 0; d < listValueBet.size(); ++d)
    for (const auto& [k, bet] : listValueBet[d]) {
      if (k < 0 || k >= seatCount) continue;
      if (wins[d])
        paid[k] = ::Core::Util::Saturating::Add(paid[k], Payout(static_cast<int>(d), bet));
      else
        lost[k] = ::Core::Util::Saturating::Add(lost[k], bet);
    }
  // Stakes left the seats' gold when the chips were placed: a seat with a winning bet is paid
  // its winning doors in full, and a seat without one is told what it lost.
  std::map<int, int64_t> amounts = paid;
  for (const auto& [k, stake] : lost)
    if (!paid.count(k)) amounts[k] = -stake;
  return amounts;
}

}  // namespace TaiXiu::Game

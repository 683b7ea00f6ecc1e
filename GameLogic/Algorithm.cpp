/*
 * Recognises card combinations from integer ids, where id / 4 is the rank and so four neighbouring
 * ids share one. Most checks return -1 for no match and otherwise a card id or rank. Those taking
 * a mutable span sort the caller's cards in place, while the two searches around a target leave
 * the list unchanged.
 */
#include "GameLogic/Algorithm.h"

#include <algorithm>
#include <array>

namespace {

bool Consecutive(std::span<const int> sorted) {
  for (size_t k = 1; k < sorted.size(); ++k)
    if (sorted[k] != sorted[k - 1] + 1) return false;
  return true;
}

}  // namespace

// Ids 5 and 6 share rank 1 and give 6, the higher card; 7 and 8 give -1.
int Algorithm::CheckDoi(int idCard1, int idCard2) {
  if (idCard1 / 4 != idCard2 / 4) return -1;
  return std::max(idCard1, idCard2);
}

int Algorithm::CheckSamCo(int idCard1, int idCard2, int idCard3) {
  if (idCard1 / 4 != idCard2 / 4 || idCard1 / 4 != idCard3 / 4) return -1;
  return std::max({idCard1, idCard2, idCard3});
}

// Looks at the first four entries only and returns their rank, not a card id.
int Algorithm::CheckTuQuy(std::span<const int> arr) {
  if (arr.size() < 4) return -1;
  const int rank = arr[0] / 4;
  for (size_t k = 1; k < 4; ++k)
    if (arr[k] / 4 != rank) return -1;
  return rank;
}

bool Algorithm::CheckTuQuy2(std::span<const int> arr) { return CheckTuQuy(arr) == 1; }

bool Algorithm::Check3Bich(int id) { return id == 8; }

// Compares the values as given, without dividing by 4, so Check3DoiThong passes it ranks.
int Algorithm::CheckDay(std::span<int> arr) {
  if (arr.empty()) return -1;
  SortTang(arr);
  return Consecutive(arr) ? arr.back() : -1;
}

bool Algorithm::CheckSanhRong(std::span<int> arr) {
  if (arr.size() < 13) return false;
  SortTang(arr);
  return Consecutive(arr);
}

int Algorithm::Check3DoiThong(std::span<int> arr) {
  if (arr.size() < 6) return -1;
  SortTang(arr);
  for (size_t k = 0; k < 6; k += 2)
    if (arr[k] / 4 != arr[k + 1] / 4) return -1;
  // Sorting has put equal ranks side by side, so every second card stands for its pair. Ids 0, 1,
  // 4, 5, 8, 9 give ranks 0, 1, 2 and the result 9.
  std::array<int, 3> ranks{arr[0] / 4, arr[2] / 4, arr[4] / 4};
  if (CheckDay(ranks) == -1) return -1;
  return arr[5];
}

int Algorithm::Check4DoiThong(std::span<int> arr) { return CheckDoiThong(arr, 4); }

int Algorithm::Check5DoiThong(std::span<int> arr) { return CheckDoiThong(arr, 5); }

int Algorithm::CheckDoiThong(std::span<int> arr, int pairs) {
  const size_t cards = pairs < 3 ? 0 : 2 * static_cast<size_t>(pairs);
  if (cards == 0 || arr.size() < cards) return -1;
  SortTang(arr);
  // Overlapping windows of three pairs chain the pairs one rank apart from the lowest to the
  // highest.
  for (size_t start = 0; start + 6 <= cards; start += 2) {
    // A copy, since Check3DoiThong sorts what it is given. Four pairs take two windows, starting
    // at cards 0 and 2.
    std::array<int, 6> window{};
    std::copy_n(arr.begin() + static_cast<std::ptrdiff_t>(start), 6, window.begin());
    if (Check3DoiThong(window) == -1) return -1;
  }
  return arr.back();
}

std::optional<std::vector<int>> Algorithm::CheckDoiOrSamCoOrTuQuy(
    int target, const std::vector<int>& listCard) {
  if (listCard.size() < 2) return std::nullopt;
  // The target always comes first, even when nothing matches it.
  std::vector<int> found{target};
  for (int card : listCard)
    if (card != target && card / 4 == target / 4) found.push_back(card);
  return found;
}

std::optional<std::vector<int>> Algorithm::CheckDay(int target, const std::vector<int>& listCard) {
  if (listCard.size() < 3) return std::nullopt;
  std::vector<int> arr = listCard;
  SortTang(arr);
  const auto at = std::find(arr.begin(), arr.end(), target);
  const size_t i = at == arr.end() ? 0 : static_cast<size_t>(at - arr.begin());
  // The target itself is left out: for target 8 in 4, 8, 12, 13, 16 the run is 12, 16, then 4. One
  // card is taken per rank, so 13 is passed over.
  std::vector<int> run;
  int a = target;
  for (size_t j = i + 1; j < arr.size(); ++j)
    if (arr[j] / 4 == a / 4 + 1) {
      run.push_back(arr[j]);
      a = arr[j];
    }
  a = target;
  for (size_t j = i; j-- > 0;)
    if (arr[j] / 4 == a / 4 - 1) {
      run.push_back(arr[j]);
      a = arr[j];
    }
  return run;
}

void Algorithm::SortTang(std::span<int> arr) {
  // Written as i + 1 because size() - 1 would wrap around for an empty span.
  for (size_t i = 0; i + 1 < arr.size(); ++i)
    for (size_t j = i + 1; j < arr.size(); ++j)
      if (arr[j] < arr[i]) std::swap(arr[i], arr[j]);
}

#pragma once

#include <optional>
#include <span>
#include <vector>

// The combination checks of the Southern card game, on game ids (see SourthCard::Game::CardId).
// A check that fails returns -1 (or false); one that holds returns the highest card of the
// combination, unless it says otherwise. Checks that take a span sort it ascending in place.
class Algorithm {
 public:
  // A pair: the higher id, or -1 when the ranks differ.
  static int CheckDoi(int idCard1, int idCard2);
  // Three of a kind: the highest id, or -1.
  static int CheckSamCo(int idCard1, int idCard2, int idCard3);
  // Four of a kind among the first four entries, left as they are: their rank (not a card), or
  // -1; later entries are not looked at.
  static int CheckTuQuy(std::span<const int> arr);
  // Whether CheckTuQuy finds rank 1, the four twos of deck ids.
  static bool CheckTuQuy2(std::span<const int> arr);
  static bool Check3Bich(int id);
  // Whether the values, sorted, each lie one above the one before: the highest, or -1. On the
  // ranks of some cards it is the test of a straight.
  static int CheckDay(std::span<int> arr);
  // The dragon: at least 13 values, sorted, each one above the one before. Fewer are left
  // unsorted.
  static bool CheckSanhRong(std::span<int> arr);
  // Three consecutive pairs among the six lowest entries: the highest of those six, or -1.
  static int Check3DoiThong(std::span<int> arr);
  // Four consecutive pairs: the two windows of six at positions 0 and 2 are runs of three pairs.
  // Returns the last entry, or -1.
  static int Check4DoiThong(std::span<int> arr);
  // Five consecutive pairs, in the same way: the windows of six at positions 0, 2 and 4 are runs
  // of three pairs. Returns the last entry, or -1.
  static int Check5DoiThong(std::span<int> arr);
  // `pairs` consecutive pairs, 3 or more, in the same way: every window of six at an even
  // position among the lowest 2 * `pairs` entries is a run of three pairs. The last entry, or -1.
  static int CheckDoiThong(std::span<int> arr, int pairs);
  // `target` followed by every other card of `listCard` of the same rank, in list order; none
  // when the list has fewer than two cards. Its length says whether a pair, three or four of that
  // rank can be made.
  static std::optional<std::vector<int>> CheckDoiOrSamCoOrTuQuy(int target,
                                                                const std::vector<int>& listCard);
  // The cards that continue a run from `target` upwards (ascending), then downwards
  // (descending), skipping cards of a rank already taken; `target` itself is not in it. When
  // target is not in the list the walk up starts at its second card. None for fewer than three.
  static std::optional<std::vector<int>> CheckDay(int target, const std::vector<int>& listCard);
  // Ascending exchange sort in place.
  static void SortTang(std::span<int> arr);
};

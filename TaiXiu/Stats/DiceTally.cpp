/*
 * Keeps two counts of the same three-dice games, one by face and one by total, turns each into
 * comma-separated text and back, and measures how far the faces stray from fair dice. Add moves
 * both halves together, so they agree on the number of games unless FromHalves joined halves that
 * differ. Parse reads each half on its own, joins them, and only then checks one count against the
 * other. Expected values and the chi-square figure are worked out afresh from the counts at each
 * call.
 */
#include "TaiXiu/Stats/DiceTally.h"

#include <charconv>
#include <numeric>
#include <vector>

#include "TaiXiu/Stats/ChiSquare.h"

namespace TaiXiu::Game {

namespace {

// Far more games than a player can play, and small enough that three times as many dice, and
// their squares in the chi-square figure, stay exact.
constexpr int64_t kMaxCount = 1'000'000'000'000;

// A comma goes before every count but the first, so the text has no trailing comma, which Split
// would refuse.
template <size_t N>
std::string Join(const std::array<int64_t, N>& counts) {
  std::string text;
  for (size_t i = 0; i < N; ++i) {
    if (i) text += ',';
    text += std::to_string(counts[i]);
  }
  return text;
}

// Reads exactly N counts: for N = 3, "4,0,7" is taken, while "4,0" and "4,0,7," both give nothing.
template <size_t N>
std::optional<std::array<int64_t, N>> Split(const std::string& text) {
  std::array<int64_t, N> counts{};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (size_t i = 0; i < N; ++i) {
    if (i) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    // Plain digits only: no sign, no blanks, no empty field.
    if (at == end || *at < '0' || *at > '9') return std::nullopt;
    int64_t value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    // from_chars reports a number too big for int64_t as an error; the limit then catches those
    // that fit but are out of range.
    if (error != std::errc() || value > kMaxCount) return std::nullopt;
    counts[i] = value;
    at = next;
  }
  if (at != end) return std::nullopt;
  return counts;
}

}  // namespace

bool DiceTally::Add(int d1, int d2, int d3) {
  // All three dice are checked before any counter moves, so a refused game leaves both halves as
  // they were.
  for (int d : {d1, d2, d3})
    if (d < 1 || d > kFaces) return false;
  for (int d : {d1, d2, d3}) ++faces_[static_cast<size_t>(d - 1)];
  // Total 3 sits in slot 0, so dice 2, 5 and 6 make 13 and count in slot 10.
  ++totals_[static_cast<size_t>(d1 + d2 + d3 - kLowestTotal)];
  return true;
}

int64_t DiceTally::Games() const {
  // Each game adds three faces, hence the division.
  return std::accumulate(faces_.begin(), faces_.end(), int64_t{0}) / 3;
}

int64_t DiceTally::TotalGames() const {
  return std::accumulate(totals_.begin(), totals_.end(), int64_t{0});
}

int64_t DiceTally::FaceCount(int face) const {
  return face >= 1 && face <= kFaces ? faces_[static_cast<size_t>(face - 1)] : 0;
}

int64_t DiceTally::TotalCount(int total) const {
  return total >= kLowestTotal && total <= kHighestTotal
             ? totals_[static_cast<size_t>(total - kLowestTotal)]
             : 0;
}

int DiceTally::ThrowsOfTotal(int total) {
  int throws = 0;
  // Counts ordered throws: total 4 gives 3, the single 2 falling on any of the dice; a total
  // outside 3 to 18 gives 0.
  for (int a = 1; a <= kFaces; ++a)
    for (int b = 1; b <= kFaces; ++b)
      for (int c = 1; c <= kFaces; ++c) throws += a + b + c == total ? 1 : 0;
  return throws;
}

double DiceTally::ExpectedFace() const { return static_cast<double>(Games()) * 3 / kFaces; }

// Uses the totals' own game count, not Games(), so the expectation fits this half even when the
// two differ.
double DiceTally::ExpectedTotal(int total) const {
  return static_cast<double>(TotalGames()) * ThrowsOfTotal(total) / 216.0;
}

double DiceTally::FaceChiSquare() const {
  const double expected = ExpectedFace();
  // With no games the loop below would divide zero by zero.
  if (expected <= 0) return 0;
  double figure = 0;
  for (int64_t count : faces_) {
    const double off = static_cast<double>(count) - expected;
    // After 10 games each face is expected 5 times, so one seen 8 times adds 9 / 5 = 1.8.
    figure += off * off / expected;
  }
  return figure;
}

double DiceTally::FacePValue() const {
  return Games() > 0 ? ChiSquare::Survival(FaceChiSquare(), kFaceDegrees) : 1;
}

std::string DiceTally::FacesText() const { return Join(faces_); }

std::string DiceTally::TotalsText() const { return Join(totals_); }

std::optional<DiceTally::Faces> DiceTally::ParseFaces(const std::string& text) {
  const auto faces = Split<kFaces>(text);
  if (!faces || std::accumulate(faces->begin(), faces->end(), int64_t{0}) % 3 != 0)
    return std::nullopt;
  return faces;
}

std::optional<DiceTally::Totals> DiceTally::ParseTotals(const std::string& text) {
  return Split<kTotals>(text);
}

DiceTally DiceTally::FromHalves(const Faces& faces, const Totals& totals) {
  DiceTally tally;
  tally.faces_ = faces;
  tally.totals_ = totals;
  return tally;
}

std::optional<DiceTally> DiceTally::Parse(const std::string& faces, const std::string& totals,
                                          int64_t facesAhead) {
  const auto f = ParseFaces(faces);
  const auto t = ParseTotals(totals);
  if (!f || !t) return std::nullopt;
  DiceTally tally = FromHalves(*f, *t);
  // The difference may be negative: faces of 4 games and totals of 10 match only when facesAhead
  // is -6.
  if (tally.Games() != tally.TotalGames() + facesAhead) return std::nullopt;
  return tally;
}

}  // namespace TaiXiu::Game

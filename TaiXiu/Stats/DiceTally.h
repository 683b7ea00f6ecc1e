#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace TaiXiu::Game {

// How often each face and each total of three dice came up, and how far that lies from what
// fair dice give: each face a sixth of the dice, each total its share of the 216 throws.
class DiceTally {
 public:
  static constexpr int kFaces = 6;
  static constexpr int kLowestTotal = 3;
  static constexpr int kHighestTotal = 18;
  static constexpr int kTotals = kHighestTotal - kLowestTotal + 1;
  // Below this many games some face is expected fewer than five times, where the chi-square
  // figure stops following its distribution: the verdict waits.
  static constexpr int64_t kGamesForVerdict = 10;
  // A face count this unlikely for fair dice is called unusual.
  static constexpr double kUnusualBelow = 0.01;

  using Faces = std::array<int64_t, kFaces>;
  using Totals = std::array<int64_t, kTotals>;

  // One game's three dice, each 1 to 6; false, with nothing counted, for a face off the die.
  bool Add(int d1, int d2, int d3);
  // The games the faces count, which the verdict judges. The totals count as many, unless one
  // half was damaged and started again from zero while the other was kept.
  int64_t Games() const;
  int64_t TotalGames() const;
  int64_t FaceCount(int face) const;
  int64_t TotalCount(int total) const;
  const Faces& faces() const { return faces_; }
  const Totals& totals() const { return totals_; }

  // Of the 216 throws of three dice, how many make `total`.
  static int ThrowsOfTotal(int total);
  double ExpectedFace() const;
  double ExpectedTotal(int total) const;

  // The chi-square figure of the face counts against a sixth each (5 degrees of freedom), and
  // the chance that fair dice give one as large.
  double FaceChiSquare() const;
  double FacePValue() const;
  static constexpr int kFaceDegrees = kFaces - 1;
  bool HasVerdict() const { return Games() >= kGamesForVerdict; }
  bool Unusual() const { return HasVerdict() && FacePValue() < kUnusualBelow; }

  // As stored: the counts in decimal, separated by commas.
  std::string FacesText() const;
  std::string TotalsText() const;
  // The tally the two stored texts make, or nothing when either is damaged: not `kFaces` and
  // `kTotals` plain decimal counts, a count out of range, or faces that do not add up to three
  // dice for every game counted in the totals and `facesAhead` more.
  static std::optional<DiceTally> Parse(const std::string& faces, const std::string& totals,
                                        int64_t facesAhead = 0);
  // Each half on its own: the counts, or nothing when damaged (faces must be whole games).
  static std::optional<Faces> ParseFaces(const std::string& text);
  static std::optional<Totals> ParseTotals(const std::string& text);
  // A tally of two halves that may count different games.
  static DiceTally FromHalves(const Faces& faces, const Totals& totals);

 private:
  Faces faces_{};
  Totals totals_{};
};

}  // namespace TaiXiu::Game

#pragma once

namespace TaiXiu::Game {

// How surprising a chi-square figure is: the share of fair experiments that would give one at
// least as large.
class ChiSquare {
 public:
  // The regularized upper incomplete gamma function Q(a, x) = Γ(a, x) / Γ(a), for a > 0 and
  // x >= 0; 1 at x = 0.
  static double UpperGammaQ(double a, double x);
  // The chance that a chi-square variable with `degrees` degrees of freedom is `figure` or more.
  static double Survival(double figure, int degrees);
};

}  // namespace TaiXiu::Game

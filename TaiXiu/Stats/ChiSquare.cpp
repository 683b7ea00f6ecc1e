#include "TaiXiu/Stats/ChiSquare.h"

#include <cmath>
#include <limits>

namespace TaiXiu::Game {

namespace {

constexpr double kEpsilon = 1e-15;
constexpr int kMaxSteps = 1000;
constexpr double kTiny = 1e-300;

// x^a e^-x / Γ(a), the factor both expansions share, taken through logarithms so that it
// neither overflows nor underflows for large a and x.
double Prefactor(double a, double x) { return std::exp(a * std::log(x) - x - std::lgamma(a)); }

// The lower function P(a, x) by its power series; converges fast while x < a + 1.
double LowerBySeries(double a, double x) {
  double term = 1 / a;
  double sum = term;
  for (int n = 1; n < kMaxSteps; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::abs(term) < std::abs(sum) * kEpsilon) break;
  }
  return sum * Prefactor(a, x);
}

// The upper function Q(a, x) by its continued fraction, evaluated with Lentz's method; converges
// fast once x >= a + 1.
double UpperByFraction(double a, double x) {
  double b = x + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < kMaxSteps; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::abs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::abs(step - 1) < kEpsilon) break;
  }
  return Prefactor(a, x) * h;
}

}  // namespace

double ChiSquare::UpperGammaQ(double a, double x) {
  if (!(a > 0) || std::isnan(x)) return std::numeric_limits<double>::quiet_NaN();
  if (x <= 0) return 1;
  if (std::isinf(x)) return 0;
  if (x < a + 1) return 1 - LowerBySeries(a, x);
  return UpperByFraction(a, x);
}

double ChiSquare::Survival(double figure, int degrees) {
  if (degrees <= 0) return std::numeric_limits<double>::quiet_NaN();
  return UpperGammaQ(degrees / 2.0, figure / 2.0);
}

}  // namespace TaiXiu::Game

#include "TaiXiu/Stats/ChiSquare.h"

#include <gtest/gtest.h>

#include <cmath>

using TaiXiu::Game::ChiSquare;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Closed forms of the chi-square survival function for 1, 2, 4 and 5 degrees of freedom.
double Closed(double x, int degrees) {
  switch (degrees) {
    case 1:
      return std::erfc(std::sqrt(x / 2));
    case 2:
      return std::exp(-x / 2);
    case 4:
      return std::exp(-x / 2) * (1 + x / 2);
    case 5:
      return std::erfc(std::sqrt(x / 2)) + std::sqrt(2 * x / kPi) * std::exp(-x / 2) * (1 + x / 3);
    default:
      return NAN;
  }
}

}  // namespace

TEST(ChiSquare, SurvivalMatchesThePrintedTables) {
  struct Case {
    double figure;
    int degrees;
    double p;
  };
  // Critical values as printed in statistics tables (to three decimals).
  const Case cases[] = {
      {3.841, 1, 0.05},   {6.635, 1, 0.01},  {5.991, 2, 0.05},   {9.488, 4, 0.05},
      {11.070, 5, 0.05},  {15.086, 5, 0.01}, {1.145, 5, 0.95},   {24.996, 15, 0.05},
      {30.578, 15, 0.01}, {7.261, 15, 0.95}, {43.773, 30, 0.05},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ChiSquare::Survival(c.figure, c.degrees), c.p, 2e-4)
        << c.figure << " with " << c.degrees;
}

TEST(ChiSquare, SurvivalMatchesClosedFormsOnBothSidesOfTheSwitchOfMethod) {
  // Q(a, x) is summed as a series below x = a + 1 and as a continued fraction above it: figures
  // from near 0 to far in the tail cross that line for every number of degrees here.
  for (int degrees : {1, 2, 4, 5})
    for (double x : {0.01, 0.5, 1.0, 2.9, 3.0, 3.1, 4.0, 6.0, 7.0, 12.0, 30.0, 80.0}) {
      const double expected = Closed(x, degrees);
      EXPECT_NEAR(ChiSquare::Survival(x, degrees), expected, 1e-12 + 1e-9 * expected)
          << x << " with " << degrees;
    }
}

TEST(ChiSquare, EdgesOfTheDomain) {
  EXPECT_EQ(ChiSquare::Survival(0, 5), 1);
  EXPECT_EQ(ChiSquare::Survival(-3, 5), 1);
  EXPECT_EQ(ChiSquare::UpperGammaQ(2.5, INFINITY), 0);
  EXPECT_TRUE(std::isnan(ChiSquare::Survival(4, 0)));
  EXPECT_TRUE(std::isnan(ChiSquare::UpperGammaQ(0, 1)));
  EXPECT_TRUE(std::isnan(ChiSquare::UpperGammaQ(1, NAN)));
  // Far in the tail the chance is tiny but neither zero nor negative.
  const double tail = ChiSquare::Survival(200, 5);
  EXPECT_GT(tail, 0);
  EXPECT_LT(tail, 1e-35);
  // Q(1, x) = e^-x exactly.
  EXPECT_NEAR(ChiSquare::UpperGammaQ(1, 5), std::exp(-5.0), 1e-15);
}

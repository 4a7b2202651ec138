/*
 * Checks the rounding helpers against tables of inputs and expected integers, and prints each
 * failing input. Exact halves go to the even neighbour everywhere. The scaling functions are
 * judged on the exact product, not on a rounded floating-point value.
 */
#include "render/rounding.h"

#include <gtest/gtest.h>

namespace dolmira::render {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    int rounded;
  } cases[] = {{2.5, 2},       {3.5, 4},       {0.5, 0}, {1.5, 2},   {-0.5, 0},
               {-1.5, -2},     {-2.5, -2},     {1.2, 1}, {1.7, 2},   {-1.7, -2},
               {2.5000001, 3}, {2.4999999, 2}, {0.0, 0}, {17.1, 17}, {-17.1, -17}};
  // 2.5000001 gives 3 and 2.4999999 gives 2: only an exact half goes to the even neighbour, and
  // anything else rounds to the nearer integer.
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
  }
}

TEST(ScaleRounded, DecimalFactorsActAsExactFractions) {
  const struct {
    int n, numerator, denominator, rounded;
  } cases[] = {
      {25, 9, 10, 22},    // 22.5
      {15, 9, 10, 14},    // 13.5
      {5, 7, 10, 4},      // 3.5
      {25, 7, 10, 18},    // 17.5
      {15, 7, 10, 10},    // 10.5
      {25, 5, 10, 12},    // 12.5
      {27, 5, 10, 14},    // 13.5
      {19, 9, 10, 17},    // 17.1
      {19, 8, 10, 15},    // 15.2
      {29, 8, 10, 23},    // 23.2
      {30, 8, 10, 24},    // exact
      {0, 9, 10, 0},      //
      {-25, 9, 10, -22},  // -22.5
      {-15, 9, 10, -14},  // -13.5
      {-19, 9, 10, -17},  // -17.1
      {25, 9, -10, -22},  // negative denominator
      {2'000'000'000, 9, 10, 1'800'000'000},
  };
  // Each result is n × numerator / denominator, rounded half to even: 25 × 9 / 10 = 22.5 gives 22,
  // and 27 × 5 / 10 = 13.5 gives 14. The last case's product, 18,000,000,000, lies beyond the int
  // range.
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleRounded(c.n, c.numerator, c.denominator), c.rounded)
        << c.n << " x " << c.numerator << " / " << c.denominator;
  }
}

// The single-precision factors 0.4, 0.3, 0.2 and 0.1 lie above their decimal values, so their
// would-be exact halves round up; 0.25 is exact and its halves go to the even neighbour.
TEST(ScaleRoundedSingle, RoundsTheExactProductOfTheSingleFactor) {
  const struct {
    int n;
    float factor;
    int rounded;
  } cases[] = {
      {5, 0.3f, 2},  {15, 0.3f, 5},  {22, 0.3f, 7}, {25, 0.1f, 3},  {45, 0.1f, 5},
      {5, 0.1f, 1},  {22, 0.4f, 9},  {20, 0.4f, 8}, {25, 0.2f, 5},  {10, 0.25f, 2},
      {6, 0.25f, 2}, {14, 0.25f, 4}, {2, 0.25f, 0}, {20, 0.25f, 5}, {0, 0.4f, 0},
  };
  // 15 × 0.3f lies just above 4.5 and gives 5, while 10 × 0.25f is exactly 2.5 and gives 2.
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleRoundedSingle(c.n, c.factor), c.rounded) << c.n << " x " << c.factor;
  }
}

}  // namespace
}  // namespace dolmira::render

#pragma once

// Rounding of the painter's sizes: to the nearest integer, an exact half to the even neighbour.
// Decimal factors (0.9, 0.8, 0.7, 0.5) act as exact fractions and are computed in integers;
// the text width factors are single-precision numbers and round as their exact binary values.

#include <cmath>
#include <cstdint>

namespace dolmira::render {

// `value` rounded to the nearest integer, an exact half to the even neighbour. `value` must lie
// within the range of int.
inline int RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double rest = value - below;
  const bool odd = std::fmod(below, 2.0) != 0.0;
  return static_cast<int>(rest > 0.5 || (rest == 0.5 && odd) ? below + 1.0 : below);
}

// n x numerator / denominator rounded half to even, exactly (ScaleRounded(25, 9, 10) is 22,
// ScaleRounded(15, 9, 10) is 14). `denominator` must not be 0.
constexpr int ScaleRounded(int n, int numerator, int denominator) {
  std::int64_t p = static_cast<std::int64_t>(n) * numerator;
  std::int64_t d = denominator;
  if (d < 0) {
    p = -p;
    d = -d;
  }
  std::int64_t q = p / d;
  std::int64_t r = p - q * d;
  if (r < 0) {
    --q;
    r += d;
  }
  if (2 * r > d || (2 * r == d && (q & 1) != 0)) ++q;
  return static_cast<int>(q);
}

// n x factor rounded half to even, the factor taken as the exact value of the single-precision
// number (25 x 0.1f gives 3, because 0.1f lies above 0.1). The product is formed in double,
// where it is exact for |n| below 2^29.
inline int ScaleRoundedSingle(int n, float factor) {
  return RoundHalfEven(static_cast<double>(factor) * n);
}

}  // namespace dolmira::render

/*
 * Produces deterministic pseudo-random numbers and smooth 2-D value noise. LatticeNoise hashes the
 * four lattice corners around a point into values in [-1, 1] and blends them with a smooth fade.
 * FractalNoise sums octaves of it, each with its own seed. Wrap folds the corner coordinates into
 * a period so that tiles repeat.
 */
#include "generator/noise.h"

#include <cmath>

namespace dolmira::resources {
namespace {

double LatticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
  h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h = (h ^ (h >> 13)) * 0x297A2D39u;
  h ^= h >> 16;
  return h / 4294967295.0 * 2.0 - 1.0;
}

int Wrap(int v, int period) {
  if (period <= 0) return v;
  // % keeps the sign of v, so negative results are shifted up: Wrap(-1, 10) is 9.
  const int m = v % period;
  return m < 0 ? m + period : m;
}

double Fade(double t) {
  return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Random::Uniform() {
  return (Next() >> 11) * (1.0 / 9007199254740992.0);
}

double LatticeNoise(double x, double y, std::uint32_t seed, int period_x, int period_y) {
  // floor rather than truncation puts a negative x in the cell to its left: for x = -0.25, x0 is
  // -1 and the fraction is 0.75.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  const double tx = Fade(x - fx);
  const double ty = Fade(y - fy);
  auto at = [&](int dx, int dy) {
    return LatticeValue(Wrap(x0 + dx, period_x), Wrap(y0 + dy, period_y), seed);
  };
  const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
  const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

double FractalNoise(double x, double y, int octaves, std::uint32_t seed, int period_x,
                    int period_y) {
  double sum = 0;
  double amplitude = 1;
  double total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * LatticeNoise(x, y, seed + 101u * i, period_x, period_y);
    total += amplitude;
    x *= 2;
    y *= 2;
    // Doubling the period along with the coordinates keeps the repeat at the same input distance.
    period_x *= 2;
    period_y *= 2;
    amplitude *= 0.5;
  }
  return sum / total;
}

}  // namespace dolmira::resources

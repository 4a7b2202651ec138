#pragma once

#include <cstdint>

namespace dolmira::resources {

// A small deterministic generator (splitmix64), the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // Uniform in [0, 1).
  double Uniform();
  // Uniform in [low, high).
  double Uniform(double low, double high) { return low + (high - low) * Uniform(); }

 private:
  std::uint64_t state_;
};

// Smooth value noise in [-1, 1] on a unit lattice. A period above 0 makes the noise repeat
// after that many lattice cells along its axis.
double LatticeNoise(double x, double y, std::uint32_t seed, int period_x = 0, int period_y = 0);

// Sum of `octaves` lattice noises, each of twice the frequency and half the amplitude of the
// one before, scaled back to about [-1, 1]. Periods double with the frequency.
double FractalNoise(double x, double y, int octaves, std::uint32_t seed, int period_x = 0,
                    int period_y = 0);

}  // namespace dolmira::resources

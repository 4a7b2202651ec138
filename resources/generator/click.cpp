#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "generator/art.h"
#include "generator/noise.h"

namespace dolmira::resources {
namespace {

constexpr int kRate = 11025;
constexpr int kCount = 1710;

// A resonance of the board and the stone: frequency in Hz, amplitude, decay time in seconds.
struct Mode {
  double frequency;
  double amplitude;
  double decay;
};

constexpr Mode kModes[] = {
    {190, 0.22, 0.028},   // the thump of the board
    {640, 0.30, 0.022},   // the wood's body
    {1420, 0.55, 0.011},  // the click of the stone
    {2310, 0.36, 0.007}, {3470, 0.18, 0.004},
};

// The impact: a burst of noise a millisecond long, its low part filtered away.
std::vector<double> Impact() {
  Random random(0x57011E);
  std::vector<double> burst(kCount, 0.0);
  double previous = 0;
  for (int i = 0; i < 40; ++i) {
    const double noise = random.Uniform(-1, 1);
    burst[i] = (noise - previous) * 0.5 * std::exp(-i / (0.0009 * kRate));
    previous = noise;
  }
  return burst;
}

}  // namespace

Sound8 MakeStoneClick() {
  constexpr double kPi = std::numbers::pi;
  std::vector<double> signal = Impact();
  for (int i = 0; i < kCount; ++i) {
    const double t = static_cast<double>(i) / kRate;
    for (const Mode& mode : kModes) {
      signal[i] +=
          mode.amplitude * std::exp(-t / mode.decay) * std::sin(2 * kPi * mode.frequency * t);
    }
    // The last 20 milliseconds fade out completely.
    signal[i] *= std::clamp((kCount - 1 - i) / (0.02 * kRate), 0.0, 1.0);
  }
  double mean = 0;
  for (double s : signal)
    mean += s;
  mean /= kCount;
  double peak = 0;
  for (double& s : signal) {
    s -= mean;
    peak = std::max(peak, std::abs(s));
  }
  Sound8 sound;
  sound.rate = kRate;
  for (double s : signal) {
    sound.samples.push_back(static_cast<std::uint8_t>(std::lround(128 + 100 * s / peak)));
  }
  return sound;
}

}  // namespace dolmira::resources

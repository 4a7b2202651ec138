#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "generator/art.h"
#include "generator/noise.h"

namespace dolmira::resources {
namespace {

constexpr int kSize = 250;
constexpr double kTarget[3] = {253, 211, 121};

struct GrainLine {
  double position;  // across the grain, in pixels
  double strength;
  double width;
};

// Late-wood lines at irregular distances, now and then a wider gap.
std::vector<GrainLine> MakeGrainLines() {
  Random random(0x7AB1E'000D);
  std::vector<GrainLine> lines;
  for (double position = -40; position < kSize + 40;) {
    lines.push_back({position, random.Uniform(0.25, 1.0), random.Uniform(0.35, 0.85)});
    position += random.Uniform(2.2, 6.5) * (random.Uniform() < 0.12 ? 2.6 : 1.0);
  }
  return lines;
}

// A late-wood line is sharp on one side and fades slowly into the early wood on the other.
double LineDarkness(const std::vector<GrainLine>& lines, double v) {
  double sum = 0;
  for (const GrainLine& line : lines) {
    const double d = v - line.position;
    if (d < -4 || d > 9) continue;
    const double w = d < 0 ? line.width : line.width * 2.6;
    sum += line.strength * std::exp(-(d / w) * (d / w));
  }
  return std::min(sum, 1.2);
}

// How dark the wood is at (x, y): 0 light early wood, 1 the darkest grain.
double Darkness(const std::vector<GrainLine>& lines, int x, int y) {
  constexpr double kPi = std::numbers::pi;
  const double wave = 3.5 * std::sin(2 * kPi * x / 310.0 + 1.3 + y * 0.011);
  const double drift = 6.0 * FractalNoise(x / 120.0, y / 80.0, 3, 11);
  const double v = y + 0.03 * x + wave + drift;
  const double bands =
      0.5 + 0.5 * std::sin(2 * kPi * v / 47.0 + 2.0 * FractalNoise(x / 160.0, y / 160.0, 2, 23));
  const double fibre = FractalNoise(x / 14.0, v / 0.7, 3, 37);
  const double patch = FractalNoise(x / 95.0, y / 95.0, 3, 51);
  const double d =
      0.45 * LineDarkness(lines, v) + 0.14 * bands + 0.10 * fibre + 0.08 * patch + 0.08;
  return std::clamp(d, 0.0, 1.0);
}

// The palette runs from light to dark wood; its two ends are moved until the picture's average
// colour meets the target.
void CalibratePalette(IndexedImage& image) {
  std::vector<int> histogram(256, 0);
  for (std::uint8_t index : image.indices)
    ++histogram[index];
  double light[3] = {255, 222, 140};
  double dark[3] = {236, 172, 82};
  for (int round = 0; round < 12; ++round) {
    double mean[3] = {0, 0, 0};
    for (int i = 0; i < 256; ++i) {
      const double t = std::pow(i / 255.0, 1.2);
      double c[3];
      for (int k = 0; k < 3; ++k) {
        c[k] = std::clamp(light[k] + (dark[k] - light[k]) * t, 0.0, 255.0);
        mean[k] += c[k] * histogram[i];
      }
      image.palette[i] = {static_cast<std::uint8_t>(std::lround(c[0])),
                          static_cast<std::uint8_t>(std::lround(c[1])),
                          static_cast<std::uint8_t>(std::lround(c[2]))};
    }
    for (int k = 0; k < 3; ++k) {
      const double error = kTarget[k] - mean[k] / image.indices.size();
      light[k] += error;
      dark[k] += error;
    }
  }
}

}  // namespace

IndexedImage MakeWood() {
  const std::vector<GrainLine> lines = MakeGrainLines();
  IndexedImage image;
  image.width = kSize;
  image.height = kSize;
  image.indices.resize(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      image.indices[y * kSize + x] =
          static_cast<std::uint8_t>(std::lround(255 * Darkness(lines, x, y)));
    }
  }
  CalibratePalette(image);
  return image;
}

}  // namespace dolmira::resources

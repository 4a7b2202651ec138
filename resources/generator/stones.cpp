#include <algorithm>
#include <cmath>
#include <numbers>

#include "generator/art.h"

namespace dolmira::resources {
namespace {

constexpr int kSize = 50;
constexpr double kRadius = 24;
constexpr int kSamples = 4;  // per axis and pixel, for smooth edges
constexpr Rgb8 kBackground{255, 208, 128};

struct Vec3 {
  double x, y, z;
};

Vec3 Normalized(Vec3 v) {
  const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / n, v.y / n, v.z / n};
}

double Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Colour {
  double r, g, b;
};

// The surface normal of a stone at (u, v), both in [-1, 1] from the centre: a lens, flatter
// than a ball.
Vec3 LensNormal(double u, double v, double flatness) {
  const double s = std::sqrt(std::max(1 - u * u - v * v, 0.002));
  return Normalized({flatness * u / s, flatness * v / s, 1});
}

const Vec3 kLight = Normalized({-0.5, -0.62, 0.62});
const Vec3 kHalfway = Normalized({kLight.x, kLight.y, kLight.z + 1});

// Slate: nearly black, a broad soft sheen and a small bright spot toward the light, and a warm
// glow of the wood at its lower rim.
Colour ShadeBlack(double u, double v) {
  const Vec3 n = LensNormal(u, v, 0.42);
  const double diffuse = std::max(Dot(n, kLight), 0.0);
  const double sheen = std::pow(std::max(Dot(n, kHalfway), 0.0), 9);
  const double spot = std::pow(std::max(Dot(n, kHalfway), 0.0), 60);
  const double rim = std::pow(1 - n.z, 2.5) * std::max(0.2, 0.6 + 0.6 * (u + v) / 2);
  const double grey = 17 + 18 * diffuse + 85 * sheen + 70 * spot;
  return {grey + 70 * rim, grey + 52 * rim, grey + 1.5 + 26 * rim};
}

// Shell: warm white, shaded away from the light, faint growth stripes across it and a soft
// highlight.
Colour ShadeWhite(double u, double v) {
  constexpr double kPi = std::numbers::pi;
  const Vec3 n = LensNormal(u, v, 0.40);
  const double diffuse = std::max(Dot(n, kLight), 0.0);
  const double sheen = std::pow(std::max(Dot(n, kHalfway), 0.0), 22);
  const double across = 0.96 * v - 0.28 * u;
  const double stripes = std::sin(2 * kPi * (across * 8.5 + 0.25 * u * u));
  const double light = (0.70 + 0.30 * diffuse) * (1 - 0.008 * stripes);
  const double lift = 60 * sheen;
  return {std::min(248 * light + lift, 255.0), std::min(246 * light + lift, 255.0),
          std::min(238 * light + lift, 255.0)};
}

}  // namespace

Image24 MakeStone(StoneKind kind) {
  const double centre = kind == StoneKind::Black ? 25 : 26;
  Image24 image;
  image.width = kSize;
  image.height = kSize;
  image.pixels.assign(kSize * kSize, kBackground);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Colour sum{0, 0, 0};
      int inside = 0;
      for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
          const double u = (x + (i + 0.5) / kSamples - centre) / kRadius;
          const double v = (y + (j + 0.5) / kSamples - centre) / kRadius;
          if (u * u + v * v >= 1) continue;
          const Colour c = kind == StoneKind::Black ? ShadeBlack(u, v) : ShadeWhite(u, v);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
          ++inside;
        }
      }
      if (inside == 0) continue;
      const int outside = kSamples * kSamples - inside;
      auto mix = [&](double shaded, int background) {
        const double value = (shaded + outside * background) / (kSamples * kSamples);
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
      };
      image.At(x, y) = {mix(sum.r, kBackground.r), mix(sum.g, kBackground.g),
                        mix(sum.b, kBackground.b)};
    }
  }
  return image;
}

}  // namespace dolmira::resources

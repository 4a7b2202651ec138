#include <algorithm>
#include <cmath>
#include <vector>

#include "generator/art.h"
#include "generator/noise.h"

namespace dolmira::resources {
namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 80;

// Brightness of each thread of the weave, one per column and one per row; threads repeat with
// the tile, so the weave does too.
std::vector<double> Threads(int count, std::uint64_t seed) {
  Random random(seed);
  std::vector<double> threads(count);
  for (double& t : threads)
    t = random.Uniform(-1, 1);
  return threads;
}

}  // namespace

Image24 MakePaperTile() {
  const std::vector<double> columns = Threads(kWidth, 0xC0FFEE01);
  const std::vector<double> rows = Threads(kHeight, 0xC0FFEE02);
  Image24 image;
  image.width = kWidth;
  image.height = kHeight;
  image.pixels.resize(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Over and under: the visible thread alternates in a plain weave.
      const bool warp_on_top = ((x / 2) + (y / 2)) % 2 == 0;
      const double thread = warp_on_top ? columns[x] : rows[y];
      const double cloud = FractalNoise(x / 10.0, y / 10.0, 3, 71, 10, 8);
      const double v = 2.5 * thread + 2.5 * cloud;
      auto channel = [&](double base) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(base + v, 0.0, 255.0)));
      };
      image.At(x, y) = {channel(226), channel(222), channel(212)};
    }
  }
  return image;
}

}  // namespace dolmira::resources

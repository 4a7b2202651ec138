#include "render/smooth_disc.h"

#include <algorithm>
#include <cmath>

namespace dolmira::render {
namespace {

using platform::Color;

// `under`, `ring` and `fill` in the shares the pixel's samples found (ring and fill add up to at
// most 1, `under` takes the rest).
Color Mix(Color under, Color ring, double ringShare, Color fill, double fillShare) {
  const auto mix = [&](int u, int r, int f) {
    return static_cast<int>(
        std::lround(u * (1 - ringShare - fillShare) + r * ringShare + f * fillShare));
  };
  return platform::Rgb(
      mix(platform::RedOf(under), platform::RedOf(ring), platform::RedOf(fill)),
      mix(platform::GreenOf(under), platform::GreenOf(ring), platform::GreenOf(fill)),
      mix(platform::BlueOf(under), platform::BlueOf(ring), platform::BlueOf(fill)));
}

}  // namespace

void PaintSmoothDisc(platform::Canvas& canvas, double cx, double cy, double radius, Color fill,
                     Color outline, double outlineWidth) {
  if (radius <= 0) return;
  constexpr int kSamples = 4;
  const double inner = std::max(0.0, radius - outlineWidth);
  const platform::Bitmap& target = canvas.Target();
  const int left = std::max(0, static_cast<int>(std::floor(cx - radius)));
  const int right = std::min(target.Width() - 1, static_cast<int>(std::ceil(cx + radius)));
  const int top = std::max(0, static_cast<int>(std::floor(cy - radius)));
  const int bottom = std::min(target.Height() - 1, static_cast<int>(std::ceil(cy + radius)));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      int inDisc = 0, inFill = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Pixel (x, y) spans x - 0.5 to x + 0.5; the samples sit in the middle of its sixteenths.
          const double dx = x - 0.5 + (sx + 0.5) / kSamples - cx;
          const double dy = y - 0.5 + (sy + 0.5) / kSamples - cy;
          const double distance = std::sqrt(dx * dx + dy * dy);
          inDisc += distance <= radius;
          inFill += distance <= inner;
        }
      }
      if (inDisc == 0) continue;
      constexpr double kAll = kSamples * kSamples;
      canvas.SetPixel(
          x, y, Mix(canvas.Pixel(x, y), outline, (inDisc - inFill) / kAll, fill, inFill / kAll));
    }
  }
}

}  // namespace dolmira::render

/*
 * Implements the two resamplers and the per-axis arithmetic they share. StretchBitmap picks one by
 * comparing extents. Each resampler computes its axis scales, clips the destination range to the
 * bitmap and precomputes every column's source box or sample once. It then walks the rows with one
 * row box or sample each, so a pixel costs one AverageBox or Interpolate call. Source coordinates
 * are clamped per sample by OnPicture, so a source rectangle may run past the picture.
 */
#include "render/graphic_library.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace dolmira::render {
namespace {

using platform::Bitmap;
using platform::Color;

// Drops the fraction; values beyond the int range stop short of its ends.
int Trunc(long double v) {
  // Clamping before the cast avoids an undefined conversion: a quotient such as 1e12 from a tiny
  // scale becomes INT_MAX.
  return static_cast<int>(
      std::clamp(v, static_cast<long double>(INT_MIN + 1), static_cast<long double>(INT_MAX)));
}

// A source coordinate moved onto the picture: samples past it take the nearest edge pixel.
int OnPicture(std::int64_t v, int size) {
  // With width 8, sample -3 reads column 0 and sample 10 reads column 7; Resamplable has already
  // refused an empty source, so size - 1 is at least 0.
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, size - 1));
}

int Rounded(double v) {
  // std::nearbyint follows the default round-to-nearest-even mode: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(v));
}

// sum + weight * part rounded once to single precision. The product is exact in double; the
// sum in double is carried to the nearest odd double when it is inexact, which makes the final
// rounding to single that of the exact sum, the same in every build.
float AddWeighted(float sum, float weight, int part) {
  const double term = static_cast<double>(weight) * part;
  double s = static_cast<double>(sum) + term;
  // Two-sum: `error` is the exact amount lost when sum + term was rounded to `s`.
  const double back = s - sum;
  const double error = (sum - (s - back)) + (term - back);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &s, sizeof bits);
  // An inexact sum is nudged to the odd neighbour on the side of the lost part, so the later
  // rounding to float cannot round twice the wrong way.
  if (error != 0 && (bits & 1) == 0) {
    s = std::nextafter(s, error > 0 ? std::numeric_limits<double>::infinity()
                                    : -std::numeric_limits<double>::infinity());
  }
  return static_cast<float>(s);
}

// Destination pixels low..high of one axis that lie inside the picture.
struct Kept {
  // Inclusive bounds; first > last means no destination pixel of this axis lies on the bitmap.
  int first;
  int last;
};
// Example: low -2, high 10, size 8 keep pixels 0 to 7.
Kept KeptRange(int low, int high, int size) {
  return {std::max(low, 0), std::min(high, size - 1)};
}

// The average of the box, each part rounded.
Color AverageBox(const Bitmap& source, const SourceBox& columns, const SourceBox& rows) {
  float red = 0;
  float green = 0;
  float blue = 0;
  // Box rows and columns past the picture repeat its edge pixels through OnPicture.
  for (std::int64_t y = rows.first; y <= rows.last; ++y) {
    const Color* in = source.Row(OnPicture(y, source.Height()));
    for (std::int64_t x = columns.first; x <= columns.last; ++x) {
      int r = 0;
      int g = 0;
      int b = 0;
      SplitRGB(in[OnPicture(x, source.Width())], r, g, b);
      red += static_cast<float>(r);
      green += static_cast<float>(g);
      blue += static_cast<float>(b);
    }
  }
  // The extents are formed in 64 bits so that last - first + 1 cannot overflow int; a 2 x 2 box
  // gives f = 0.25.
  const long double width = std::int64_t{columns.last} - columns.first + 1;
  const long double height = std::int64_t{rows.last} - rows.first + 1;
  const auto f = static_cast<float>(1.0L / width / height);
  // Products of two singles are exact in double, so only the rounding to integers remains.
  return MakeRGB(Rounded(static_cast<double>(red) * f), Rounded(static_cast<double>(green) * f),
                 Rounded(static_cast<double>(blue) * f));
}

// A bilinear sample of one axis: the source pixels index and index + 1 with their weights.
struct Sample {
  int index;
  float weight[2];
};
Sample SampleOf(std::int64_t offset, float scale, int sourceLow) {
  const float position = SamplePosition(offset, scale, sourceLow);
  const int index = Trunc(position);
  // `upper` is the fraction past `index`: position 3.25 gives index 3 and weights {0.75, 0.25}.
  const auto upper = static_cast<float>(static_cast<long double>(position) - index);
  const auto lower = static_cast<float>(1.0L - upper);
  return {index, {lower, upper}};
}

Color Interpolate(const Bitmap& source, const Sample& column, const Sample& row) {
  float sums[3] = {0, 0, 0};
  for (int i = 0; i < 2; ++i) {
    const int x = OnPicture(std::int64_t{column.index} + i, source.Width());
    for (int j = 0; j < 2; ++j) {
      const int y = OnPicture(std::int64_t{row.index} + j, source.Height());
      // The two axis weights are multiplied in single precision, then each part is added through
      // AddWeighted.
      const float weight = column.weight[i] * row.weight[j];
      int parts[3] = {0, 0, 0};
      SplitRGB(source.Row(y)[x], parts[0], parts[1], parts[2]);
      for (int k = 0; k < 3; ++k)
        sums[k] = AddWeighted(sums[k], weight, parts[k]);
    }
  }
  return MakeRGB(Rounded(sums[0]), Rounded(sums[1]), Rounded(sums[2]));
}

bool Resamplable(const Bitmap& source, int sourceLeft, int sourceTop, int sourceRight,
                 int sourceBottom) {
  // A zero-width or zero-height source rectangle would make AxisScale divide by zero, so it
  // returns first.
  return !source.Empty() && sourceRight != sourceLeft && sourceBottom != sourceTop;
}

}  // namespace

void StretchBitmap(const Bitmap& source, Bitmap& dest, const platform::Rect& sourceRect,
                   const platform::Rect& destRect) {
  // The difference is taken in 64 bits, so extreme int coordinates cannot overflow before llabs.
  const auto extent = [](int low, int high) { return std::llabs(std::int64_t{high} - low); };
  const platform::Rect& s = sourceRect;
  const platform::Rect& d = destRect;
  // Both axes must shrink. A picture narrowed but not lowered goes to StretchBilinear. Source
  // (0,0,50,50) into (0,0,24,24) averages, since 24 < 50 on both axes.
  if (extent(d.Left, d.Right) < extent(s.Left, s.Right) &&
      extent(d.Top, d.Bottom) < extent(s.Top, s.Bottom)) {
    ShrinkAverage(source, dest, s.Left, s.Top, s.Right, s.Bottom, d.Left, d.Top, d.Right, d.Bottom);
  } else {
    StretchBilinear(source, dest, s.Left, s.Top, s.Right, s.Bottom, d.Left, d.Top, d.Right,
                    d.Bottom);
  }
}

void ShrinkAverage(const Bitmap& source, Bitmap& dest, int sourceLeft, int sourceTop,
                   int sourceRight, int sourceBottom, int destLeft, int destTop, int destRight,
                   int destBottom) {
  if (!Resamplable(source, sourceLeft, sourceTop, sourceRight, sourceBottom)) return;
  const float scale_x = AxisScale(sourceLeft, sourceRight, destLeft, destRight);
  const float scale_y = AxisScale(sourceTop, sourceBottom, destTop, destBottom);
  const Kept xs = KeptRange(destLeft, destRight, dest.Width());
  const Kept ys = KeptRange(destTop, destBottom, dest.Height());
  std::vector<SourceBox> columns;
  for (int x = xs.first; x <= xs.last; ++x) {
    // Offsets count from destLeft even when it lies off the bitmap, so clipped pixels keep their
    // place in the scaled picture.
    columns.push_back(ShrinkBox(std::int64_t{x} - destLeft, scale_x, sourceLeft));
  }
  for (int y = ys.first; y <= ys.last; ++y) {
    const SourceBox rows = ShrinkBox(std::int64_t{y} - destTop, scale_y, sourceTop);
    // A box can be empty for a reversed source rectangle or a scale above 1. With scale 2 from 0,
    // offset 0 gives 0 to Trunc(0.5) - 1 = -1.
    if (rows.last < rows.first) continue;
    Color* out = dest.Row(y);
    for (int x = xs.first; x <= xs.last; ++x) {
      const SourceBox& box = columns[x - xs.first];
      if (box.last >= box.first) out[x] = dest.Stored(AverageBox(source, box, rows));
    }
  }
}

void StretchBilinear(const Bitmap& source, Bitmap& dest, int sourceLeft, int sourceTop,
                     int sourceRight, int sourceBottom, int destLeft, int destTop, int destRight,
                     int destBottom) {
  if (!Resamplable(source, sourceLeft, sourceTop, sourceRight, sourceBottom)) return;
  const float scale_x = AxisScale(sourceLeft, sourceRight, destLeft, destRight);
  const float scale_y = AxisScale(sourceTop, sourceBottom, destTop, destBottom);
  const Kept xs = KeptRange(destLeft, destRight, dest.Width());
  const Kept ys = KeptRange(destTop, destBottom, dest.Height());
  std::vector<Sample> columns;
  for (int x = xs.first; x <= xs.last; ++x) {
    columns.push_back(SampleOf(std::int64_t{x} - destLeft, scale_x, sourceLeft));
  }
  for (int y = ys.first; y <= ys.last; ++y) {
    const Sample row = SampleOf(std::int64_t{y} - destTop, scale_y, sourceTop);
    Color* out = dest.Row(y);
    for (int x = xs.first; x <= xs.last; ++x) {
      out[x] = dest.Stored(Interpolate(source, columns[x - xs.first], row));
    }
  }
}

void SplitRGB(Color color, int& red, int& green, int& blue) {
  // The colour is read as a signed 32-bit value: 0x1E140A gives red 10, green 20, blue 30.
  const auto value = static_cast<std::int32_t>(color);
  red = value % 256;
  green = (value / 256) % 256;
  blue = value / 65536;
}

Color MakeRGB(int red, int green, int blue) {
  // There is no clamping: red 256 carries into green and splits back as red 0, green 1.
  return static_cast<Color>(red) + static_cast<Color>(green) * 256u +
         static_cast<Color>(blue) * 65536u;
}

void MakeTransparent(Bitmap& bitmap) {
  // The stone pictures keep their background colour in this corner pixel, so that colour becomes
  // the one left undrawn.
  bitmap.SetTransparentColor(bitmap.Pixel(0, 0));
  bitmap.SetTransparent(true);
}

float AxisScale(int sourceLow, int sourceHigh, int destLow, int destHigh) {
  // Only the destination gets + 1, because its rectangle is inclusive: source 0..50 into
  // destination 0..24 gives 25 / 50 = 0.5.
  const long double dest = std::int64_t{destHigh} - destLow + 1;
  const long double source = std::int64_t{sourceHigh} - sourceLow;
  return static_cast<float>(dest / source);
}

SourceBox ShrinkBox(std::int64_t offset, float scale, int sourceLow) {
  const long double low = sourceLow;
  // With scale 0.5 from source 0, destination offset 3 takes source pixels Trunc(6) = 6 to
  // Trunc(8) - 1 = 7.
  return {Trunc(static_cast<long double>(offset) / scale + low),
          Trunc(static_cast<long double>(offset + 1) / scale + low) - 1};
}

float SamplePosition(std::int64_t offset, float scale, int sourceLow) {
  // With scale 2 from source 0, offset 3 samples at 1.5, halfway between source pixels 1 and 2.
  return static_cast<float>(static_cast<long double>(offset) / scale + sourceLow);
}

}  // namespace dolmira::render

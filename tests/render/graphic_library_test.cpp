#include "render/graphic_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace dolmira::render {
namespace {

using platform::Bitmap;
using platform::Color;
using platform::PixelFormat;
using platform::Rect;
using platform::Rgb;

constexpr Color kBackground = Rgb(255, 208, 128);

// The single-precision number nearest to p / q (p >= 0, q > 0), an exact half going to the
// even neighbour: integer arithmetic only, so it is the same in every build.
float NearestFloat(std::int64_t p, std::int64_t q) {
  if (p == 0) return 0.0f;
  constexpr std::int64_t kMax = INT64_MAX;
  for (int k = -40; k <= 40; ++k) {
    if (k >= 0 && p > (kMax >> (k + 1))) break;
    if (k < 0 && q > (kMax >> (1 - k))) continue;
    const std::int64_t num = k >= 0 ? p << k : p;
    const std::int64_t den = k >= 0 ? q : q << -k;
    std::int64_t m = num / den;
    if (m < (1 << 23) || m >= (1 << 24)) continue;
    const std::int64_t twice_rest = 2 * (num - m * den);
    if (twice_rest > den || (twice_rest == den && (m & 1) != 0)) ++m;
    return std::ldexp(static_cast<float>(m), -k);
  }
  ADD_FAILURE() << p << "/" << q << " out of range";
  return 0.0f;
}

// A positive single as an exact fraction numerator / 2^shift.
struct Dyadic {
  std::int64_t numerator;
  int shift;
};
Dyadic Exact(float v) {
  int exponent = 0;
  const float fraction = std::frexp(v, &exponent);
  return {static_cast<std::int64_t>(std::ldexp(fraction, 24)), 24 - exponent};
}

// Offsets 0..cell of the destination for a source of `extent` pixels, compared with the exact
// rational results: the scale, the box of averaging and the position of bilinear sampling.
void ExpectAxisExact(int cell, int extent) {
  const float scale = AxisScale(0, extent, 0, cell);
  ASSERT_EQ(scale, NearestFloat(cell + 1, extent)) << cell;
  // offset / scale = offset * 2^shift / numerator.
  const Dyadic s = Exact(scale);
  for (std::int64_t offset = 0; offset <= cell; ++offset) {
    const SourceBox box = ShrinkBox(offset, scale, 0);
    EXPECT_EQ(box.first, (offset << s.shift) / s.numerator) << cell << " " << offset;
    EXPECT_EQ(box.last, ((offset + 1) << s.shift) / s.numerator - 1) << cell << " " << offset;
    EXPECT_EQ(SamplePosition(offset, scale, 0), NearestFloat(offset << s.shift, s.numerator))
        << cell << " " << offset;
  }
}

TEST(GraphicLibrary, AxisArithmeticIsTheExactlyRoundedOneForEveryCellSize) {
  for (int cell = 1; cell <= 120; ++cell) {
    ExpectAxisExact(cell, 52);
    ExpectAxisExact(cell, 50);
  }
}

using BoxList = std::vector<std::pair<int, int>>;

// The averaging boxes of the first `count` columns of a cell, from the 52-pixel source rectangle.
BoxList Boxes(int cell, int count) {
  const float scale = AxisScale(0, 52, 0, cell);
  BoxList boxes;
  for (int k = 0; k < count; ++k) {
    const SourceBox box = ShrinkBox(k, scale, 0);
    boxes.emplace_back(box.first, box.last);
  }
  return boxes;
}

TEST(GraphicLibrary, WorkedExamplesOfTheStoneSizes) {
  EXPECT_EQ(AxisScale(0, 52, 0, 25), 0.5f);
  const BoxList cell25 = Boxes(25, 25);
  for (int k = 0; k < 25; ++k)
    EXPECT_EQ(cell25[k], std::make_pair(2 * k, 2 * k + 1)) << k;

  EXPECT_EQ(AxisScale(0, 52, 0, 30), 0.59615386f);
  const BoxList cell30 = Boxes(30, 30);
  EXPECT_EQ(BoxList(cell30.begin(), cell30.begin() + 6),
            (BoxList{{0, 0}, {1, 2}, {3, 4}, {5, 5}, {6, 7}, {8, 9}}));
  EXPECT_EQ(cell30[29], std::make_pair(48, 49));

  const BoxList cell19 = Boxes(19, 19);
  EXPECT_EQ(BoxList(cell19.begin(), cell19.begin() + 4), (BoxList{{0, 1}, {2, 4}, {5, 6}, {7, 9}}));
  EXPECT_EQ(cell19[18], std::make_pair(46, 48));

  const float scale60 = AxisScale(0, 50, 0, 60);
  EXPECT_EQ(scale60, 1.22000003f);
  EXPECT_NEAR(SamplePosition(1, scale60, 0), 0.8196721, 5e-8);
  EXPECT_NEAR(SamplePosition(59, scale60, 0), 48.360653, 5e-7);
}

Bitmap Filled(int width, int height, const std::function<Color(int, int)>& colour,
              PixelFormat format = PixelFormat::Rgb24) {
  Bitmap b(width, height, format);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      b.SetPixel(x, y, colour(x, y));
  }
  return b;
}

TEST(GraphicLibrary, HalvingAveragesPairsAndRoundsHalvesToEven) {
  // Red grows by 5 a column and green by 5 a row, so each 2 x 2 box averages to 10k + 2.5.
  const Bitmap source = Filled(50, 50, [](int x, int y) { return Rgb(5 * x, 5 * y, 7); });
  Bitmap dest(25, 25);
  StretchBitmap(source, dest, {0, 0, 52, 52}, {0, 0, 25, 25});
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 25; ++x) {
      ASSERT_EQ(dest.Pixel(x, y), Rgb(10 * x + 2, 10 * y + 2, 7)) << x << "," << y;
    }
  }
}

TEST(GraphicLibrary, BilinearWeighsTheTwoNeighboursOfTheSample) {
  // Column 1 of a 60-pixel cell samples 0.8196721: 0.1803279 of column 0, 0.8196721 of column 1.
  const Bitmap source = Filled(50, 50, [](int x, int) { return Rgb(x == 0 ? 0 : 255, 0, 0); });
  Bitmap dest(60, 60);
  StretchBitmap(source, dest, {0, 0, 50, 50}, {0, 0, 60, 60});
  EXPECT_EQ(dest.Pixel(0, 30), Rgb(0, 0, 0));
  EXPECT_EQ(dest.Pixel(1, 30), Rgb(209, 0, 0));  // 255 * 0.8196721 = 209.02
  EXPECT_EQ(dest.Pixel(2, 30), Rgb(255, 0, 0));
}

TEST(GraphicLibrary, SamplesPastTheSourceTakeItsEdgePixel) {
  // In a 120-pixel cell the last column samples 49.17: column 49 and one past the picture.
  const Bitmap source = Filled(50, 50, [](int x, int) { return Rgb(x == 49 ? 200 : 0, 0, 0); });
  Bitmap dest(120, 120);
  StretchBitmap(source, dest, {0, 0, 50, 50}, {0, 0, 120, 120});
  EXPECT_EQ(dest.Pixel(119, 119), Rgb(200, 0, 0));
  EXPECT_EQ(dest.Pixel(119, 0), Rgb(200, 0, 0));
}

TEST(GraphicLibrary, OneColourComesBackExactlyInBothPathsForEveryCellSize) {
  for (Color colour : {kBackground, Rgb(1, 254, 77), Rgb(255, 255, 255), Rgb(3, 0, 129)}) {
    const Bitmap source = Filled(50, 50, [&](int, int) { return colour; });
    for (int cell = 1; cell <= 120; ++cell) {
      const int e = cell < 50 ? 2 : 0;
      Bitmap dest(cell, cell);
      StretchBitmap(source, dest, {0, 0, 50 + e, 50 + e}, {0, 0, cell, cell});
      EXPECT_EQ(dest, Filled(cell, cell, [&](int, int) { return colour; })) << cell;
    }
  }
}

TEST(GraphicLibrary, OnlyDestinationPixelsInsideBothRectangleAndPictureAreWritten) {
  const Color sentinel = Rgb(9, 9, 9);
  const Bitmap source = Filled(50, 50, [](int, int) { return kBackground; });
  Bitmap empty;
  StretchBitmap(source, empty, {0, 0, 52, 52}, {0, 0, 0, 0});
  EXPECT_TRUE(empty.Empty());

  // (1, 1, 3, 3) addresses columns and rows 1 to 3 of a 3 x 3 picture: 1 and 2 remain.
  Bitmap dest = Filled(3, 3, [&](int, int) { return sentinel; });
  StretchBitmap(source, dest, {0, 0, 52, 52}, {1, 1, 3, 3});
  EXPECT_EQ(dest,
            Filled(3, 3, [&](int x, int y) { return x >= 1 && y >= 1 ? kBackground : sentinel; }));

  // A source rectangle without width writes nothing.
  Bitmap untouched = Filled(3, 3, [&](int, int) { return sentinel; });
  StretchBitmap(source, untouched, {5, 0, 5, 50}, {0, 0, 3, 3});
  EXPECT_EQ(untouched, Filled(3, 3, [&](int, int) { return sentinel; }));
}

TEST(GraphicLibrary, GrowingOneWayAndShrinkingTheOtherTakesTheBilinearPath) {
  const Bitmap source =
      Filled(50, 50, [](int x, int y) { return Rgb((x * 37 + y * 11) % 256, x * y % 256, y); });
  Bitmap stretched(60, 20);
  Bitmap bilinear(60, 20);
  Bitmap averaged(60, 20);
  StretchBitmap(source, stretched, {0, 0, 50, 50}, {0, 0, 60, 20});
  StretchBilinear(source, bilinear, 0, 0, 50, 50, 0, 0, 60, 20);
  ShrinkAverage(source, averaged, 0, 0, 50, 50, 0, 0, 60, 20);
  EXPECT_EQ(stretched, bilinear);
  EXPECT_NE(stretched, averaged);
}

TEST(GraphicLibrary, StoneImageCornerIsBackgroundFromFivePixelCellsOn) {
  // The stone pictures have a background corner of 8 x 8 pixels; here the rest is black.
  const Bitmap stone =
      Filled(50, 50, [](int x, int y) { return x < 8 && y < 8 ? kBackground : Rgb(0, 0, 0); });
  const Color quantised = Rgb(255, 211, 132);
  for (int cell = 1; cell <= 120; ++cell) {
    const int e = cell < 50 ? 2 : 0;
    Bitmap image(cell, cell, PixelFormat::Rgb565);
    StretchBitmap(stone, image, {0, 0, 50 + e, 50 + e}, {0, 0, cell, cell});
    MakeTransparent(image);
    EXPECT_TRUE(image.Transparent());
    EXPECT_EQ(image.TransparentColor() == quantised, cell >= 5) << cell;
  }
}

TEST(GraphicLibrary, SplitAndMakeRgbUseSignedTruncatingDivisionWithoutClamping) {
  struct Case {
    Color colour;
    int red, green, blue;
  };
  const Case cases[] = {{0x123456, 0x56, 0x34, 0x12},
                        {0xFFFFFFFF, -1, 0, 0},
                        {0xFFFFFF00, 0, -1, 0},
                        {0xFF000000, 0, 0, -256}};
  for (const Case& c : cases) {
    int r = 0;
    int g = 0;
    int b = 0;
    SplitRGB(c.colour, r, g, b);
    EXPECT_EQ(r, c.red) << std::hex << c.colour;
    EXPECT_EQ(g, c.green) << std::hex << c.colour;
    EXPECT_EQ(b, c.blue) << std::hex << c.colour;
    EXPECT_EQ(MakeRGB(r, g, b), c.colour) << std::hex << c.colour;
  }
  EXPECT_EQ(MakeRGB(300, 0, 0), Color{300});
}

}  // namespace
}  // namespace dolmira::render

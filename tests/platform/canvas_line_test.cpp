/*
 * Checks line drawing: which pixels a line sets, that the end point is left out and becomes the
 * pen position, and that every clipped line equals a reference Bresenham with GDI's tie bias.
 * Further tests cover wide pens, dotted pens whose pattern runs on from segment to segment, and
 * not-xor drawing that a second pass undoes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "canvas_test_support.h"

namespace dolmira::platform {
namespace {

// One parameterised line: its name labels the generated test, and the picture is the 6 x 4 bitmap
// after drawing from `from` to `to`.
struct LineCase {
  const char* name;
  Point from;
  Point to;
  const char* picture;
};

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, SetThePixelsUpToButNotIncludingTheEndPoint) {
  const LineCase& c = GetParam();
  CanvasTest t(6, 4);
  t.canvas.MoveTo(c.from.X, c.from.Y);
  t.canvas.LineTo(c.to.X, c.to.Y);
  EXPECT_EQ(t.Shown(), test::Picture(c.picture));
  // LineTo leaves the pen at the end point, so that a following LineTo continues from there.
  EXPECT_EQ(t.canvas.PenPos(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, Lines,
    ::testing::Values(LineCase{"ThreePixelsOfFour", {0, 0}, {3, 0}, R"(
        ###...
        ......
        ......
        ......)"},
                      LineCase{"Leftward", {4, 1}, {0, 1}, R"(
        ......
        .####.
        ......
        ......)"},
                      LineCase{"Upward", {2, 3}, {2, 0}, R"(
        ......
        ..#...
        ..#...
        ..#...)"},
                      LineCase{"Diagonal", {0, 0}, {3, 3}, R"(
        #.....
        .#....
        ..#...
        ......)"},
                      // Exact halves at x = 1 and x = 3 go to the upper row in both directions.
                      LineCase{"TiesDownRight", {0, 0}, {4, 2}, R"(
        ##....
        ..##..
        ......
        ......)"},
                      LineCase{"TiesUpLeft", {4, 2}, {0, 0}, R"(
        .#....
        ..##..
        ....#.
        ......)"},
                      LineCase{"SteepTiesGoLeft", {2, 0}, {1, 4}, R"(
        ..#...
        ..#...
        .#....
        .#....)"},
                      LineCase{"PointToItself", {2, 2}, {2, 2}, R"(
        ......
        ......
        ......
        ......)"}),
    [](const auto& p) { return std::string(p.param.name); });

// GDI's incremental Bresenham: octants 3, 5, 6 and 8 (clockwise from +x, y down) take a bias
// that moves exact halves one step on.
std::set<std::pair<int, int>> ReferenceLine(Point a, Point b) {
  // For (4, 2) to (0, 0), dx = -4 and dy = -2: leftward with |dx| > |dy| gives octant 5, which
  // takes the bias.
  const int dx = b.X - a.X;
  const int dy = b.Y - a.Y;
  int octant = 0;
  if (dy > 0) {
    octant = dx > 0 ? (dx > dy ? 1 : 2) : (-dx > dy ? 4 : 3);
  } else {
    // dy = 0 falls here as well: a rightward line is octant 8, a leftward one octant 5, and a
    // zero-length line octant 7.
    octant = dx < 0 ? (-dx > -dy ? 5 : 6) : (dx > -dy ? 8 : 7);
  }
  const int bias = (octant == 3 || octant == 5 || octant == 6 || octant == 8) ? 1 : 0;
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const int major = std::max(std::abs(dx), std::abs(dy));
  const int minor = std::min(std::abs(dx), std::abs(dy));
  const bool x_major = std::abs(dx) > std::abs(dy);
  int x = a.X;
  int y = a.Y;
  // err starts at 2 * minor - major, so the first minor step comes once the accumulated slope
  // passes half a pixel; a tie at exactly zero steps only with the bias.
  int err = 2 * minor - major;
  std::set<std::pair<int, int>> pixels;
  // The loop takes exactly major steps and records the pixel before each one, so the end point is
  // never included, and a zero-length line gives an empty set.
  for (int i = 0; i < major; ++i) {
    pixels.insert({x, y});
    // Tracing (4, 2) to (0, 0): err starts at 0, and 0 + 1 > 0 steps at once, giving (4, 2), (3,
    // 1), (2, 1), (1, 0); with no bias, (0, 0) to (4, 2) gives (0, 0), (1, 0), (2, 1), (3, 1).
    const bool step_minor = err + bias > 0;
    err += step_minor ? 2 * minor - 2 * major : 2 * minor;
    if (x_major) {
      x += sx;
      if (step_minor) y += sy;
    } else {
      y += sy;
      if (step_minor) x += sx;
    }
  }
  return pixels;
}

TEST(Canvas, LinesMatchGdisIncrementalBresenhamAndClipToTheBitmap) {
  // Every line between points of a grid that reaches past all four edges of a 7 x 5 bitmap.
  int compared = 0;
  // Start points run from -3 to 9 by 3 to 7, end points the same with x in steps of 2: 13 * 11 * 7
  // * 11 = 11011 lines.
  for (int x0 = -3; x0 <= 9; ++x0) {
    for (int y0 = -3; y0 <= 7; ++y0) {
      for (int x1 = -3; x1 <= 9; x1 += 2) {
        for (int y1 = -3; y1 <= 7; ++y1) {
          CanvasTest t(7, 5);
          t.canvas.MoveTo(x0, y0);
          t.canvas.LineTo(x1, y1);
          std::set<std::pair<int, int>> drawn;
          for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x) {
              if (t.bitmap.Pixel(x, y) == kBlack) drawn.insert({x, y});
            }
          }
          std::set<std::pair<int, int>> expected;
          for (auto p : ReferenceLine({x0, y0}, {x1, y1})) {
            // The reference is unclipped, so only its pixels that lie inside the bitmap are
            // expected.
            if (t.bitmap.Contains(p.first, p.second)) expected.insert(p);
          }
          ASSERT_EQ(drawn, expected) << x0 << "," << y0 << " -> " << x1 << "," << y1;
          ++compared;
        }
      }
    }
  }
  // Guards against the loops silently running fewer cases than intended.
  EXPECT_GT(compared, 10000);
}

TEST(Canvas, WidePenAddsTheRowAboveOrTheColumnLeftOfThePath) {
  CanvasTest t(8, 7);
  t.canvas.SetPen({.color = kBlack, .width = 2});
  // A board's corner point at (2, 2): the edge lines start one pixel before it.
  t.canvas.MoveTo(1, 2);
  t.canvas.LineTo(7, 2);
  t.canvas.MoveTo(2, 1);
  t.canvas.LineTo(2, 6);
  t.canvas.MoveTo(4, 4);
  t.canvas.LineTo(7, 7);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ........
      .######.
      .######.
      .##.....
      .####...
      .##.##..
      .....##.)"));
}

TEST(Canvas, DottedPenDrawsRunsOfThreeAcrossSegments) {
  CanvasTest t(9, 4);
  t.canvas.SetPen({.color = kBlack, .style = PenStyle::Dot});
  const Point path[] = {{0, 0}, {5, 0}, {5, 3}, {0, 3}};
  // Pixel counts run on across segments: the first edge lights counts 0-2; the second edge covers
  // counts 5-7 and lights (5, 1) and (5, 2); the third lights count 8 at (5, 3) and count 12 at
  // (1, 3).
  t.canvas.Polyline(path);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ###......
      .....#...
      .....#...
      .#...#...)"));
}

TEST(Canvas, NotXorInvertsTheBitsThePenColourLeavesAndTwiceRestores) {
  CanvasTest t(4, 2);
  t.bitmap.SetPixel(1, 0, Rgb(0x12, 0x34, 0x56));
  t.canvas.SetPen({.color = kNavy, .mode = PenMode::NotXor});
  t.canvas.MoveTo(0, 0);
  t.canvas.LineTo(3, 0);
  EXPECT_EQ(t.bitmap.Pixel(0, 0), kNavy);  // ~(white ^ navy)
  // 0x123456 xor 0x000080 is 0x1234D6, whose complement is 0xEDCB29.
  EXPECT_EQ(t.bitmap.Pixel(1, 0), Rgb(0xED, 0xCB, 0x29));
  // The end point (3, 0) is left out, so it keeps its white.
  EXPECT_EQ(t.bitmap.Pixel(3, 0), kWhite);
  t.canvas.MoveTo(0, 0);
  t.canvas.LineTo(3, 0);
  EXPECT_EQ(t.bitmap.Pixel(0, 0), kWhite);
  EXPECT_EQ(t.bitmap.Pixel(1, 0), Rgb(0x12, 0x34, 0x56));
}

TEST(Canvas, NotXorOnFiveSixFiveBitmapsRestoresTheStoredColour) {
  Bitmap bitmap(3, 1, PixelFormat::Rgb565);
  bitmap.SetPixel(0, 0, Rgb(200, 100, 50));
  const Bitmap before = bitmap;
  Canvas canvas(bitmap);
  canvas.SetPen({.color = Rgb(13, 77, 201), .mode = PenMode::NotXor});
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 0);
  // After one pass the pixels differ; a second pass must give back exactly the stored Rgb565
  // colours, which requires the inversion to land on colours that the format stores unchanged.
  EXPECT_NE(bitmap, before);
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 0);
  EXPECT_EQ(bitmap, before);
}

}  // namespace
}  // namespace dolmira::platform

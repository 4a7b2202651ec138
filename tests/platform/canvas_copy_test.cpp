/*
 * Checks the canvas operations that move blocks of pixels: brush fills, block copies between and
 * within bitmaps, bitmap draws that honour a transparent colour, writes into Rgb565 targets, and
 * figures clipped at the edges. Each test starts from the white CanvasTest bitmap, whose black pen
 * and red brush give the '#' and 'o' of the pictures.
 */
#include <gtest/gtest.h>

#include <climits>

#include "canvas_test_support.h"

namespace dolmira::platform {
namespace {

const std::map<char, Color> kLegend{{'.', kWhite}, {'#', kBlack}, {'o', kRed}};

TEST(Canvas, FillRectUsesTheBrushOnlyAndIgnoresThePenMode) {
  CanvasTest t(5, 4);
  t.canvas.SetPen({.color = kNavy, .mode = PenMode::NotXor});
  t.canvas.FillRect({1, 1, 4, 3});
  t.canvas.SetBrush({.color = kBlack, .style = BrushStyle::Clear});
  t.canvas.FillRect({0, 0, 5, 4});
  t.canvas.SetBrush({.color = kBlack});
  t.canvas.FillRect({3, 3, 1, 1});  // reversed: empty
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      .....
      .ooo.
      .ooo.
      .....)"));
}

TEST(Canvas, CopyRectCopiesABlockAndLeavesOutWhatLiesOutsideEitherBitmap) {
  const Bitmap wood = test::BitmapFromPicture(R"(
      #o#o
      o#o#
      ##oo)",
                                              kLegend);
  CanvasTest t(5, 4);
  t.canvas.CopyRect({0, 0}, wood, {1, 0, 3, 2});
  // Destination column 3 pairs with source column -1 and stays white, so only source column 0
  // lands, in column 4; source row 2 would land on row 4, below the canvas.
  t.canvas.CopyRect({3, 2}, wood, {-1, 0, 4, 3});  // starts left of the source, ends past t
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      o#...
      #o...
      ....#
      ....o)"));
}

TEST(Canvas, CopyRectWithinOneBitmapReadsTheBlockBeforeWritingIt) {
  Bitmap b = test::BitmapFromPicture("#o.o#", kLegend);
  Canvas canvas(b);
  canvas.CopyRect({1, 0}, b, {0, 0, 4, 1});
  // A left-to-right copy in place would repeat the first '#' across the row; the result shows the
  // block was read whole before any pixel was written.
  EXPECT_EQ(test::AsciiBitmap(b, {{kWhite, '.'}, {kBlack, '#'}, {kRed, 'o'}}), "##o.o");
}

TEST(Canvas, DrawLeavesOutTheTransparentColourOfATransparentBitmap) {
  Bitmap stone = test::BitmapFromPicture(R"(
      o#o
      ###
      o#o)",
                                         kLegend, PixelFormat::Rgb565);
  CanvasTest t(4, 4);
  t.canvas.Draw(1, 1, stone);
  stone.SetTransparent(true);
  // The colour is read back from the Rgb565 bitmap so that it equals the stored red exactly; the
  // stone's red corner at (0, 0) is skipped and the red centre drawn earlier at (1, 1) shows
  // through.
  stone.SetTransparentColor(stone.Pixel(0, 0));
  t.canvas.Draw(-1, -1, stone);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ##..
      #o#o
      .###
      .o#o)"));
}

TEST(Canvas, DrawingIntoAFiveSixFiveBitmapStoresReducedColours) {
  Bitmap source(1, 1);
  source.SetPixel(0, 0, Rgb(0x12, 0x34, 0x56));
  Bitmap target(2, 1, PixelFormat::Rgb565);
  Canvas canvas(target);
  canvas.Draw(0, 0, source);
  canvas.SetPen({.color = Rgb(0x12, 0x34, 0x56)});
  canvas.MoveTo(1, 0);
  canvas.LineTo(2, 0);
  // 0x12 keeps 0x12 >> 3 = 2 and widens to 16 = 0x10; 0x56 keeps 10 and widens to 80 | 2 = 0x52;
  // 0x34 survives the 6-bit green unchanged.
  EXPECT_EQ(target.Pixel(0, 0), Rgb(0x10, 0x34, 0x52));
  EXPECT_EQ(target.Pixel(1, 0), Rgb(0x10, 0x34, 0x52));
}

TEST(Canvas, FiguresReachingPastEveryEdgeAreClipped) {
  CanvasTest t(6, 5);
  t.canvas.SetBrush({.style = BrushStyle::Clear});
  t.canvas.Rectangle(-3, -2, 3, 2);
  t.canvas.Rectangle(4, 3, 1000000, 1000000);
  t.canvas.MoveTo(-1000000, 2);
  t.canvas.LineTo(1000000, 2);
  t.canvas.MoveTo(3, -100000000);
  t.canvas.LineTo(3, 100000000);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ..##..
      ####..
      ######
      ...###
      ...##.)"));
}

TEST(Canvas, HugeAndExtremeCoordinatesNeverWriteOutsideTheBitmap) {
  const int extremes[] = {INT_MIN, -(1 << 27) - 1, -(1 << 27), -70000,        -1,     0, 3,
                          7,       70000,          1 << 27,    (1 << 27) + 1, INT_MAX};
  // The loop asserts nothing: it passes every primitive each of the 144 pairs, reversed and
  // inverted corners included, plus a copy and a draw of the bitmap onto itself.
  for (int a : extremes) {
    for (int b : extremes) {
      CanvasTest t(7, 5);
      t.canvas.SetPen({.color = kBlack, .width = 2});
      t.canvas.Rectangle(a, b, b, a);
      t.canvas.Ellipse(a, 1, b, 4);
      t.canvas.MoveTo(a, b);
      t.canvas.LineTo(b, a);
      const Point triangle[] = {{a, a}, {b, 2}, {3, b}};
      t.canvas.Polygon(triangle);
      t.canvas.FillRect({a, b, b, a});
      t.canvas.CopyRect({a, b}, t.bitmap, {0, 0, 7, 5});
      t.canvas.Draw(b, a, t.bitmap);
      t.canvas.SetPixel(a, b, kRed);
    }
  }
  // Within the drawing range a huge figure still shows its visible part.
  CanvasTest t(7, 5);
  // A fill from INT_MIN to INT_MAX still paints every pixel with the red brush.
  t.canvas.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ooooooo
      ooooooo
      ooooooo
      ooooooo
      ooooooo)"));
  t.canvas.SetBrush({.style = BrushStyle::Clear});
  // With a clear brush only the outline is drawn, and the top of this very wide ellipse crosses
  // the bitmap along row 2.
  t.canvas.Ellipse(-(1 << 17), 2, 1 << 17, 1000);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ooooooo
      ooooooo
      #######
      ooooooo
      ooooooo)"));
}

}  // namespace
}  // namespace dolmira::platform

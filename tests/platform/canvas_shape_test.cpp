#include <gtest/gtest.h>

#include "canvas_test_support.h"
#include "platform/canvas_trace.h"

namespace dolmira::platform {
namespace {

TEST(Canvas, RectangleCoversX1ToX2MinusOneAndY1ToY2MinusOne) {
  CanvasTest t(6, 5);
  t.canvas.Rectangle(1, 1, 4, 3);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ......
      .###..
      .###..
      ......
      ......)"));
}

TEST(Canvas, RectangleOutlinesWithThePenAndFillsTheRestWithTheBrush) {
  CanvasTest t(7, 6);
  t.canvas.Rectangle(5, 5, 1, 0);  // corners in any order
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      .####..
      .#oo#..
      .#oo#..
      .#oo#..
      .####..
      .......)"));
}

TEST(Canvas, RectangleWithAClearBrushKeepsItsInside) {
  CanvasTest t(5, 4);
  t.bitmap.SetPixel(2, 1, kRed);
  t.canvas.SetBrush({.style = BrushStyle::Clear});
  t.canvas.Rectangle(0, 0, 5, 4);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      #####
      #.o.#
      #...#
      #####)"));
}

TEST(Canvas, WidePenDrawsEachEdgeOfARectangleAsAWideLine) {
  CanvasTest t(8, 8);
  t.canvas.SetPen({.color = kBlack, .width = 2});
  t.canvas.Rectangle(1, 1, 7, 7);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ..#####.
      #######.
      ##ooo##.
      ##ooo##.
      ##ooo##.
      #######.
      .######.
      ........)"));
}

TEST(Canvas, EmptyAndThinRectanglesDrawEachPixelOnce) {
  CanvasTest t(5, 3);
  t.canvas.Rectangle(2, 0, 2, 3);  // no width: nothing
  // In not-xor a pixel drawn twice by one figure would come back white.
  t.canvas.SetPen({.color = kBlack, .mode = PenMode::NotXor});
  t.canvas.Rectangle(0, 1, 5, 2);
  t.canvas.Rectangle(4, 0, 5, 3);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ....#
      ####.
      ....#)"));
}

TEST(Canvas, DottedNotXorRubberBandErasesItselfWhenDrawnAgain) {
  CanvasTest t(12, 9);
  t.canvas.FillRect({3, 0, 6, 7});
  t.bitmap.SetPixel(8, 3, kBlack);
  const Bitmap before = t.bitmap;
  t.canvas.SetPen({.color = kNavy, .style = PenStyle::Dot, .mode = PenMode::NotXor});
  t.canvas.SetBrush({.style = BrushStyle::Clear});
  t.canvas.Rectangle(9, 7, 0, 0);
  // Runs of three from the top-right corner, counterclockwise; navy over white, its inverse
  // colours over red and black.
  EXPECT_EQ(test::AsciiBitmap(t.bitmap, {{kWhite, '.'},
                                         {kNavy, 'n'},
                                         {kRed, 'o'},
                                         {Rgb(0, 255, 127), 'g'},
                                         {Rgb(255, 255, 127), 'x'}}),
            test::Picture(R"(
      nnnooonnn...
      ...ooo......
      ...ooo..n...
      ...ooo..x...
      n..ooo..n...
      n..ooo......
      n..oggn.....
      ............
      ............)"));
  t.canvas.Rectangle(0, 0, 9, 7);
  EXPECT_EQ(t.bitmap, before);
}

TEST(Canvas, EllipsesOfSmallBoxes) {
  struct Case {
    Rect box;
    const char* picture;
  };
  const Case cases[] = {
      {{1, 1, 6, 6}, R"(
          .......
          ..###..
          .#ooo#.
          .#ooo#.
          .#ooo#.
          ..###..
          .......)"},
      {{1, 1, 4, 4}, R"(
          .......
          ..#....
          .#o#...
          ..#....
          .......
          .......
          .......)"},
      {{1, 1, 5, 4}, R"(
          .......
          ..##...
          .#oo#..
          ..##...
          .......
          .......
          .......)"},
      // Boxes 2 pixels wide or high are rectangles.
      {{1, 1, 3, 6}, R"(
          .......
          .##....
          .##....
          .##....
          .##....
          .##....
          .......)"},
      // A star point: the ellipse (cx - 3, cy - 3, cx + 4, cy + 4) in black on black.
      {{0, 0, 7, 7}, R"(
          ..###..
          .#ooo#.
          #ooooo#
          #ooooo#
          #ooooo#
          .#ooo#.
          ..###..)"},
  };
  for (const Case& c : cases) {
    CanvasTest t(7, 7);
    t.canvas.Ellipse(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
    EXPECT_EQ(t.Shown(), test::Picture(c.picture)) << c.box.Left << "," << c.box.Right;
  }
}

TEST(Canvas, EllipseOutlineOfATallNarrowBoxReachesBothEnds) {
  CanvasTest t(3, 8);
  t.canvas.Ellipse(0, 0, 3, 8);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      .#.
      .#.
      #o#
      #o#
      #o#
      #o#
      .#.
      .#.)"));
}

TEST(Canvas, OpenPolylineLeavesOutItsLastPointAndClosedDrawsEveryCornerOnce) {
  CanvasTest t(6, 5);
  t.canvas.MoveTo(1, 4);
  const Point open[] = {{0, 0}, {3, 0}, {3, 3}};
  t.canvas.Polyline(open);
  t.canvas.SetPen({.color = kBlack, .mode = PenMode::NotXor});
  const Point square[] = {{5, 0}, {5, 4}, {4, 4}, {4, 0}};
  t.canvas.Polyline(square, true);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ######
      ...###
      ...###
      ....##
      ....##)"));
  EXPECT_EQ(t.canvas.PenPos(), (Point{1, 4}));
}

TEST(Canvas, PolygonIsFilledWithTheBrushAndOutlinedWithThePenOverIt) {
  CanvasTest t(8, 7);
  t.canvas.SetPen({.color = kRed});
  t.canvas.SetBrush({.color = kBlack});
  // The corner flag of a marked move, with 5-pixel legs: filled black, outlined red.
  const Point flag[] = {{1, 1}, {6, 1}, {1, 6}};
  t.canvas.Polygon(flag);
  EXPECT_EQ(t.Shown(), test::Picture(R"(
      ........
      .oooooo.
      .o###o..
      .o##o...
      .o#o....
      .oo.....
      .o......)"));
}

TEST(Canvas, PolygonFillTakesLeftAndTopEdgesSoNeighboursNeitherOverlapNorLeaveGaps) {
  // Pairs of triangles that share a diagonal of the box (1, 1)-(5, 4), which crosses rows 2 and
  // 3 between pixel centres. The second of each pair is filled in not-xor: a pixel filled by
  // both would come back white, one filled by neither stays white.
  struct Pair {
    Point first[3];
    Point second[3];
    const char* first_alone;
  };
  const Pair pairs[] = {
      {{{1, 1}, {5, 1}, {1, 4}}, {{5, 1}, {5, 4}, {1, 4}}, R"(
          ......
          .####.
          .###..
          .##...
          ......)"},
      {{{1, 1}, {5, 4}, {1, 4}}, {{1, 1}, {5, 1}, {5, 4}}, R"(
          ......
          ......
          .##...
          .###..
          ......)"},
  };
  for (const Pair& pair : pairs) {
    CanvasTest t(6, 5);
    raster::FillPolygon(t.bitmap, pair.first, kBlack, PenMode::Copy);
    EXPECT_EQ(t.Shown(), test::Picture(pair.first_alone));
    raster::FillPolygon(t.bitmap, pair.second, kBlack, PenMode::NotXor);
    EXPECT_EQ(t.Shown(), test::Picture(R"(
        ......
        .####.
        .####.
        .####.
        ......)"));
  }
}

}  // namespace
}  // namespace dolmira::platform

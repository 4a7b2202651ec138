#include <gtest/gtest.h>

#include <memory>

#include "platform/canvas.h"
#include "render/table_painter.h"
#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

using platform::Rect;

// A painted 9 x 9 board of 90 x 90 pixels in edit mode: cells of 10 pixels from (0, 0).
class RubberBandTest : public BoardTest {
 protected:
  void SetUp() override {
    table.SetBoardSize(9);
    table.SetParent(&window);
    table.SetPainter(std::make_unique<render::TablePainter>(table));
    table.SetSize(90, 90);
    ASSERT_EQ(table.CellSize(), 10);
    table.SetInputMode(modeEdit);
    window.PaintNow(table);
    painted = *window.Screen();
    table.SetDragMode(ZBadukTable::dmAutomatic);
  }

  // The painted board with a band over the box `r`, drawn independently of the board.
  platform::Bitmap WithBand(const Rect& r) const {
    platform::Bitmap expected = painted;
    platform::Canvas canvas(expected);
    canvas.SetPen(
        {platform::Rgb(0, 0, 128), 1, platform::PenStyle::Dot, platform::PenMode::NotXor});
    canvas.SetBrush({platform::Rgb(0, 0, 0), platform::BrushStyle::Clear});
    canvas.Rectangle(r);
    return expected;
  }

  platform::Bitmap painted;
};

TEST_F(RubberBandTest, TheBandFollowsTheMouseAndItsBoxBecomesTheViewWindow) {
  table.StartDrag();
  EXPECT_TRUE(table.DragOver(25, 25, ZBadukTable::dsDragEnter));
  EXPECT_EQ(table.DragRect(), (Rect{25, 25, 25, 25}));
  EXPECT_TRUE(*window.Screen() == painted) << "an empty band draws nothing";

  EXPECT_TRUE(table.DragOver(65, 45, ZBadukTable::dsDragMove));
  EXPECT_TRUE(*window.Screen() == WithBand({25, 25, 65, 45}));
  // Not-xor with navy, dotted from the top-right corner: 3 pixels drawn, 3 left.
  const platform::Color under = painted.Pixel(64, 25);
  EXPECT_EQ(window.Screen()->Pixel(64, 25), ~(under ^ platform::Rgb(0, 0, 128)) & 0xFFFFFF);
  EXPECT_EQ(window.Screen()->Pixel(60, 25), painted.Pixel(60, 25));

  EXPECT_TRUE(table.DragOver(75, 55, ZBadukTable::dsDragMove));
  EXPECT_TRUE(*window.Screen() == WithBand({25, 25, 75, 55})) << "the old band is erased";
  EXPECT_TRUE(table.DragOver(200, 200, ZBadukTable::dsDragLeave));
  EXPECT_TRUE(table.DragOver(0, 0, ZBadukTable::dsDragEnter));
  EXPECT_EQ(table.DragRect(), (Rect{25, 25, 75, 55})) << "leaving and coming back keeps it";

  table.EndDrag();
  EXPECT_TRUE(*window.Screen() == painted) << "drawn twice, the band is gone";
  EXPECT_EQ(table.DragMode(), ZBadukTable::dmManual);
  EXPECT_EQ(table.Cursor(), platform::Cursor::Default);
  EXPECT_EQ(table.ViewRect(), (Rect{3, 3, 8, 6}));
  EXPECT_EQ(table.CellSize(), 15) << "laid out again for 6 columns";
  EXPECT_TRUE(events.Take().empty());
}

TEST_F(RubberBandTest, CornersBecomeViewPositionsThatTheViewWindowNormalises) {
  struct Case {
    int x1, y1, x2, y2;
    Rect view;
  };
  const Case cases[] = {
      {75, 55, 25, 25, {3, 3, 8, 6}},    // dragged up and to the left
      {-5, -5, 35, 35, {1, 1, 4, 4}},    // less than a cell before the board is position 1
      {15, 15, 300, 300, {2, 2, 9, 9}},  // beyond the board: to its last line
      {-25, 45, 45, 85, {1, 5, 5, 9}},   // position -1: the first column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    table.SetViewRect({1, 1, 9, 9});
    table.StartDrag();
    table.DragOver(c.x1, c.y1, ZBadukTable::dsDragEnter);
    table.DragOver(c.x2, c.y2, ZBadukTable::dsDragMove);
    table.EndDrag();
    EXPECT_EQ(table.ViewRect(), c.view);
  }
}

TEST_F(RubberBandTest, WithoutAWindowTheBandIsOnlyABox) {
  table.SetParent(nullptr);
  table.StartDrag();
  table.DragOver(15, 15, ZBadukTable::dsDragEnter);
  table.DragOver(45, 35, ZBadukTable::dsDragMove);
  table.EndDrag();
  EXPECT_EQ(table.ViewRect(), (Rect{2, 2, 5, 4}));
}

}  // namespace
}  // namespace dolmira::test

// Writes held: what a write asks of the layout and the painting is done once when it ends.
#include "board/table_update.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

// A painter that counts the layouts (stone images prepared), back buffer resizes and cell
// draws the board asks of it.
class CountingPainter : public ZTablePainter {
 public:
  // The counts live in the test and are reached by reference, so the fixture can zero them with
  // counts = {} without replacing the painter.
  struct Counts {
    int layouts = 0;
    int resizes = 0;
    std::vector<std::pair<int, int>> cells;
    std::vector<bool> highlights;
  };
  explicit CountingPainter(Counts& counts) : counts_(counts) {}
  void PrepareStoneImages(int) override { ++counts_.layouts; }
  void ResizeBackBuffer(int, int) override { ++counts_.resizes; }
  // Each draw appends the cell's position and highlight flag to parallel vectors, in call order.
  void DrawCell(const ZBadukStone& cell, bool highlight) override {
    counts_.cells.emplace_back(cell.PosX(), cell.PosY());
    counts_.highlights.push_back(highlight);
  }
  void Paint() override {}

 private:
  Counts& counts_;
};

class TableUpdateTest : public BoardTest {
 protected:
  // Attaching the window and sizing already lay out and paint. The counts and the invalidation
  // baseline are therefore taken afterwards, so tests see only what they cause themselves.
  void SetUp() override {
    table.SetPainter(std::make_unique<CountingPainter>(counts));
    table.SetParent(&window);
    table.SetSize(300, 300);
    table.SetOnResize([this](ZBadukTable&) { ++resizeEvents; });
    counts = {};
    invalidations = window.Invalidations();
  }

  CountingPainter::Counts counts;
  int resizeEvents = 0;
  int invalidations = 0;
};

// Fifty rounds of size, view, ruler and stone changes, held, must cost one layout, one back-buffer
// resize, one resize event and one invalidation. The held board must also end with the same
// geometry as other, which did each step as it came.
TEST_F(TableUpdateTest, AHeldWriteLaysOutRepaintsAndResizesOnceAtItsEnd) {
  const auto write = [](ZBadukTable& board) {
    for (int i = 0; i < 50; ++i) {
      board.SetBoardSize(9);
      board.SetViewRect({1, 1, 9, 9});
      board.SetBoardSize(19);
      board.SetShowRuller(i % 2 == 0);
      board.SetShowOrderNo(false);
      board.StoneAt(3, 3)->SetStoneType(stBlack);
    }
  };
  // The same write on a board that does everything as it comes.
  headless::HeadlessSurface otherWindow;
  ZBadukTable other;
  other.SetParent(&otherWindow);
  other.SetSize(300, 300);
  write(other);

  {
    const ZTableUpdate update(table);
    {
      // The inner hold ends first and must not release the work while the outer hold is still
      // open.
      const ZTableUpdate inner(table);  // holds nest
      write(table);
    }
    EXPECT_EQ(counts.layouts, 0);
    EXPECT_EQ(counts.resizes, 0);
    EXPECT_EQ(resizeEvents, 0);
    EXPECT_EQ(window.Invalidations(), invalidations);
    // A value read meanwhile is laid out for the read.
    EXPECT_EQ(table.CellSize(), other.CellSize());
    EXPECT_EQ(counts.layouts, 1);
  }
  EXPECT_EQ(counts.layouts, 1) << "nothing changed after the read";
  EXPECT_EQ(counts.resizes, 1);
  EXPECT_EQ(resizeEvents, 1);
  EXPECT_EQ(window.Invalidations(), invalidations + 1);
  // One full invalidation covers every cell, so no cell is drawn on its own.
  EXPECT_TRUE(counts.cells.empty()) << "the repaint covers the cells";
  EXPECT_EQ(table.ViewRect(), other.ViewRect());
  EXPECT_EQ(table.CellSize(), other.CellSize());
  EXPECT_EQ(table.OriginX(), other.OriginX());
  EXPECT_EQ(table.OriginY(), other.OriginY());
  EXPECT_EQ(table.StoneAt(3, 3)->Rect(), other.StoneAt(3, 3)->Rect());
  EXPECT_EQ(counts.layouts, 1);
}

// Each cell changed in a hold is drawn once at its end, in the order first touched, as it finally
// stands, and the last request decides the highlight. (4,4) had Redraw(true) and then
// SetStoneType, so it ends unhighlighted; (5,5) ended on Redraw(true), so it is highlighted.
TEST_F(TableUpdateTest, CellsChangedInAHeldWriteAreDrawnOnceEachAsTheyStand) {
  {
    const ZTableUpdate update(table);
    table.StoneAt(3, 3)->SetStoneType(stBlack);
    table.StoneAt(4, 4)->Redraw(true);
    table.StoneAt(3, 3)->SetStoneShape(shCircle);
    table.StoneAt(4, 4)->SetStoneType(stWhite);
    table.StoneAt(5, 5)->SetStoneType(stWhite);
    table.StoneAt(5, 5)->Redraw(true);
    EXPECT_TRUE(counts.cells.empty());
  }
  EXPECT_EQ(counts.cells, (std::vector<std::pair<int, int>>{{3, 3}, {4, 4}, {5, 5}}));
  EXPECT_EQ(counts.highlights, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(window.Invalidations(), invalidations);
  EXPECT_EQ(counts.layouts, 0);
  EXPECT_EQ(resizeEvents, 0);
}

// With no parent, the end of the hold sends the resize event but does no layout or drawing. The
// layout waits for a window, and then the cell size comes out as 300 / 9 = 33.
TEST_F(TableUpdateTest, ABoardWithoutAWindowPutsItsLayoutOffPastTheHold) {
  table.SetParent(nullptr);
  {
    const ZTableUpdate update(table);
    table.SetBoardSize(9);
    table.StoneAt(3, 3)->SetStoneType(stBlack);
  }
  EXPECT_EQ(counts.layouts, 0);
  EXPECT_TRUE(counts.cells.empty());
  EXPECT_EQ(resizeEvents, 1) << "the size message still reaches the owner";
  table.SetParent(&window);
  EXPECT_EQ(counts.layouts, 1);
  EXPECT_EQ(table.CellSize(), 300 / 9);
}

}  // namespace
}  // namespace dolmira::test

/*
 * Checks ZBadukTable as a whole: the defaults of a new board, the ruler cells past the board, size
 * limits and StoneAt bounds, and what ResetBoard clears and keeps. It also checks which events
 * fire, how the clock charges the side to move, and which display switches repaint. Boards are
 * compared as BoardDiagram text through the BoardTest fixture's table, events and platform.
 */
#include <gtest/gtest.h>

#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

using Events = std::vector<std::string>;

// Gives the diagram of an empty board: size rows of size dots, each ending in a newline, so
// EmptyDiagram(2) is two rows of "..".
std::string EmptyDiagram(int size) {
  std::string out;
  for (int row = 0; row < size; ++row)
    out += std::string(size, '.') + "\n";
  return out;
}

TEST_F(BoardTest, StartsEmptyWithItsDefaults) {
  EXPECT_EQ(table.BoardSize(), 19);
  EXPECT_EQ(table.OrderNo(), 0);
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.StartOrderNo(), 1);
  EXPECT_EQ(table.StartStoneType(), stBlack);
  EXPECT_EQ(table.InputMode(), modeGame);
  EXPECT_EQ(table.CurrStoneType(), stNone);
  EXPECT_EQ(table.Width(), 300);
  EXPECT_EQ(table.Height(), 300);
  EXPECT_EQ(table.ViewRect(), (platform::Rect{1, 1, 19, 19}));
  EXPECT_TRUE(table.SoundEnabled());
  EXPECT_TRUE(table.ShowOrderNo());
  EXPECT_TRUE(table.ShowStone());
  EXPECT_FALSE(table.ShowRuller());
  EXPECT_FALSE(table.RecordTime());
}

// Row 20 and column 20 lie past the 19-line board and hold ruler labels as stChar cells. Columns
// take letters from A, so 9 reads "I" and 19 reads "S"; rows take numbers, and the corner (20,20)
// stays empty.
TEST_F(BoardTest, RulerCellsCarryLettersAndNumbers) {
  EXPECT_EQ(table.Cell(9, 20)->StoneChar(), "I");
  EXPECT_EQ(table.Cell(9, 20)->StoneType(), stChar);
  EXPECT_EQ(table.Cell(19, 20)->StoneChar(), "S");
  EXPECT_EQ(table.Cell(20, 19)->StoneChar(), "19");
  EXPECT_EQ(table.Cell(20, 19)->StoneType(), stChar);
  EXPECT_EQ(table.Cell(20, 20)->StoneType(), stNone);
  EXPECT_EQ(table.Cell(20, 20)->StoneChar(), "");
}

// StoneAt answers only for 1..BoardSize, while Cell also reaches the ruler row and column.
TEST_F(BoardTest, StoneAtAnswersOnlyForBoardPoints) {
  EXPECT_NE(table.StoneAt(19, 19), nullptr);
  EXPECT_EQ(table.StoneAt(20, 5), nullptr);
  EXPECT_EQ(table.StoneAt(0, 5), nullptr);
  table.SetBoardSize(9);
  EXPECT_EQ(table.StoneAt(10, 1), nullptr);
  EXPECT_EQ(table.StoneAt(9, 9), table.Cell(9, 9));
}

// An out-of-range size becomes 19 rather than the nearest bound, so 1 and 20 both give 19.
TEST_F(BoardTest, BoardSizeAcceptsTwoToNineteenAndMakesAnythingElseNineteen) {
  const std::pair<int, int> cases[] = {{2, 2},   {7, 7},  {10, 10}, {13, 13}, {18, 18},
                                       {19, 19}, {1, 19}, {0, 19},  {20, 19}, {-7, 19}};
  for (auto [written, size] : cases) {
    ZBadukTable board;
    board.SetBoardSize(written);
    EXPECT_EQ(board.BoardSize(), size) << written;
    // The whole 19-line window of a new board becomes the whole board of the new size.
    EXPECT_EQ(board.ViewRect(), (platform::Rect{1, 1, size, size})) << written;
    EXPECT_EQ(board.StoneAt(size, size), board.Cell(size, size)) << written;
    EXPECT_EQ(board.StoneAt(size + 1, 1), nullptr) << written;
  }
}

// Shrinking the board clears nothing: the stone stays in its cell, but StoneAt no longer reaches
// it.
TEST_F(BoardTest, SmallerBoardLeavesStonesBeyondItInTheirCells) {
  table.PutStone(15, 15, true, 0);
  table.SetBoardSize(13);
  EXPECT_EQ(table.Cell(15, 15)->StoneType(), stBlack);
  EXPECT_EQ(table.StoneAt(15, 15), nullptr);
}

// Taking the events first drops those of the setup, so only the reset's single ChangeOrderNo is
// seen. The reset restores the start number, start colour, counts and record, but keeps size 13
// and rebuilds the ruler, so column 5 reads "E".
TEST_F(BoardTest, ResetEmptiesEverythingAndFiresOneEvent) {
  table.SetBoardSize(13);
  table.SetStartOrderNo(5);
  table.SetStartStoneType(stWhite);
  PlayMoves(table, {{3, 3}, {4, 4}});
  table.StoneAt(7, 7)->SetStoneChar("A");
  table.SetCapturedBlack(3);
  events.Take();

  table.ResetBoard();
  EXPECT_EQ(events.Take(), Events{"ChangeOrderNo"});
  EXPECT_EQ(BoardDiagram(table), EmptyDiagram(13));
  EXPECT_TRUE(table.Moves().empty());
  EXPECT_EQ(table.OrderNo(), 0);
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.MarkingNo(), 0);
  EXPECT_EQ(table.StartOrderNo(), 1);
  EXPECT_EQ(table.StartStoneType(), stBlack);
  EXPECT_EQ(table.CurrStoneType(), stNone);
  EXPECT_EQ(table.CapturedBlack(), 0);
  EXPECT_EQ(table.BoardSize(), 13);
  EXPECT_EQ(table.Cell(5, 20)->StoneChar(), "E");
}

// Even with no parent window, the reset clears the cell type, the preset bit and the mark.
TEST_F(BoardTest, ResetClearsTheCellsOfABoardWithoutAWindow) {
  ASSERT_FALSE(table.HasParent());
  table.StoneAt(4, 4)->SetStoneType(stWhite);
  table.StoneAt(4, 4)->SetPreset(true);
  table.StoneAt(5, 5)->SetStoneMark(true);
  table.ResetBoard();
  EXPECT_EQ(table.StoneAt(4, 4)->StoneType(), stNone);
  EXPECT_FALSE(table.StoneAt(4, 4)->Preset());
  EXPECT_FALSE(table.StoneAt(5, 5)->StoneMark());
}

TEST_F(BoardTest, DestroyingABoardFiresNothing) {
  auto board = std::make_unique<ZBadukTable>();
  int fired = 0;
  board->SetOnChangeOrderNo([&](ZBadukTable&) { ++fired; });
  board->PutStone(3, 3, true, 0);
  // The counter is zeroed after the move, so only events fired while the board is destroyed are
  // counted.
  fired = 0;
  board.reset();
  EXPECT_EQ(fired, 0);
}

// erNone fires nothing; erKo fires one Error event and is kept as LastError.
TEST_F(BoardTest, BadukErrorFiresOnlyForErrors) {
  table.SetBadukError(erNone);
  table.SetBadukError(erKo);
  EXPECT_EQ(events.Take(), Events{"Error(Ko)"});
  EXPECT_EQ(table.LastError(), erKo);
}

// Each TickAll charges one second to the side to move: the start stone type before any move, the
// other side after a move. MoveSeconds counts only charged ticks, so 1 tick with the clock on, 1
// with it off and 1 more on give 2.
TEST_F(BoardTest, ClockRunsFromCreationAndChargesTheSideToMove) {
  platform.TickAll();
  EXPECT_EQ(table.TimeBlack(), 1) << "the clock runs until the owner switches it off";
  EXPECT_EQ(events.Take(), Events{"TimeTick"});

  table.SetRecordTime(false);
  platform.TickAll();
  EXPECT_EQ(table.TimeBlack(), 1);

  table.SetRecordTime(true);
  table.SetStartStoneType(stWhite);
  platform.TickAll();
  EXPECT_EQ(table.TimeWhite(), 1);
  EXPECT_EQ(table.MoveSeconds(), 2);

  table.SetStartStoneType(stBlack);
  table.PutStone(4, 4, true, 0);  // black
  EXPECT_EQ(table.Moves().back().Seconds, 0) << "PutStone stores the seconds it is given";
  EXPECT_EQ(table.MoveSeconds(), 0);
  platform.TickAll();
  platform.TickAll();
  // White had 1 second and gains the two ticks after black's move.
  EXPECT_EQ(table.TimeWhite(), 3);
  EXPECT_EQ(table.TimeBlack(), 1);
  // (0,0) is a pass. Its record takes the clock's 2 seconds instead of the 0 passed in, and the
  // turn goes back to black.
  table.PutStone(0, 0, true, 0);  // white passes
  EXPECT_EQ(table.Moves().back().Seconds, 2) << "a pass keeps the clock's seconds";
  platform.TickAll();
  EXPECT_EQ(table.TimeBlack(), 2);
}

TEST_F(BoardTest, DisplaySwitchesRepaintTheWholeControl) {
  // The parent is set first, since the counted invalidations are the ones that reach this window.
  table.SetParent(&window);
  table.SetShowOrderNo(false);
  table.SetShowStone(false);
  table.SetShowMarkingNo(false);
  EXPECT_EQ(window.Invalidations(), 2);
}

}  // namespace
}  // namespace dolmira::test

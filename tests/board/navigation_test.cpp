/*
 * Checks navigation over a finished record: SetOrderNo shows any position within the record,
 * SetOrderNum cuts the record back and reports each undone entry, and SetMarkingNo moves the
 * last-move marker. The fixture plays nine moves on a 9 by 9 board and then drops sounds and
 * events, so tests see only their own. Two tests at the end use the bare BoardTest, for a record
 * starting at another number and for a removal held under a move without a stone.
 */
#include <gtest/gtest.h>

#include "board/move_limit_error.h"
#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

using Events = std::vector<std::string>;

// Nine moves on a 9 x 9 board; black's move 9 at (5,1) takes the white stones 2, 4 and 6.
class NavigationTest : public BoardTest {
 protected:
  void SetUp() override {
    table.SetBoardSize(9);
    PlayMoves(table, {{2, 2}, {2, 1}, {3, 2}, {3, 1}, {4, 2}, {4, 1}, {1, 1}, {9, 9}, {5, 1}});
    ASSERT_EQ(table.DeadWhite(), 3);
    // Sounds and events from the setup moves are dropped here so each test counts from zero.
    platform.ClearSounds();
    events.Take();
  }
};

TEST_F(NavigationTest, SteppingBackOverACapturePutsTheStonesBack) {
  // A single step back from 9 to 8 puts whites 2, 4 and 6 back with their old numbers.
  table.SetOrderNo(8);
  EXPECT_EQ(BoardDiagram(table),
            "XOOO.....\n"
            ".XXX.....\n"
            ".........\n.........\n.........\n.........\n.........\n.........\n"
            "........O\n");
  EXPECT_EQ(table.StoneAt(3, 1)->StoneOrderNo(), 4);
  EXPECT_EQ(table.DeadWhite(), 0);
  EXPECT_EQ(SoundCount(), 3) << "each stone put back on a single step sounds";
  EXPECT_EQ(events.Take(), Events{"ChangeOrderNo"});
  EXPECT_EQ(table.MarkingNo(), 8);
  // The marker moves with the shown position, to white 8 at (9,9).
  EXPECT_TRUE(table.StoneAt(9, 9)->StoneMark());
  EXPECT_FALSE(table.StoneAt(5, 1)->StoneMark());

  table.SetOrderNo(9);
  // Stepping forward again sounds once, for black 9.
  EXPECT_EQ(SoundCount(), 4);
  EXPECT_EQ(table.DeadWhite(), 3);
  EXPECT_EQ(table.StoneAt(3, 1)->StoneType(), stNone);
}

TEST_F(NavigationTest, JumpsAreSilentAndKeepTheCountersExact) {
  // Jumping from 9 to 0 and back spans more than one move, so no sound plays, and sound stays
  // enabled afterwards.
  table.SetOrderNo(0);
  EXPECT_EQ(table.StoneAt(2, 2)->StoneType(), stNone);
  EXPECT_EQ(table.StoneAt(9, 9)->StoneType(), stNone);
  EXPECT_EQ(table.DeadWhite(), 0);
  table.SetOrderNo(9);
  EXPECT_EQ(table.DeadWhite(), 3);
  EXPECT_EQ(table.StoneAt(5, 1)->StoneOrderNo(), 9);
  EXPECT_EQ(SoundCount(), 0);
  EXPECT_TRUE(table.SoundEnabled());
}

TEST_F(NavigationTest, ValuesOutsideTheRecordAreIgnored) {
  // 10 is past the last move and -1 is below the start, so both are dropped without an event.
  table.SetOrderNo(10);
  table.SetOrderNo(-1);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(table.OrderNo(), 9);
}

TEST_F(NavigationTest, WritingTheSameValueOnlyFiresTheEvent) {
  const std::string before = BoardDiagram(table);
  // Writing the shown value again raises ChangeOrderNo but changes no stone.
  table.SetOrderNo(9);
  EXPECT_EQ(events.Take(), Events{"ChangeOrderNo"});
  EXPECT_EQ(BoardDiagram(table), before);
}

TEST_F(NavigationTest, CuttingBackAfterACaptureRestoresAndReportsEachEntry) {
  // The dead entries of move 9 are undone last first, restoring whites 6, 4 and 2, and then black
  // 9's own entry goes. The counters, the marker and the colour of the last move follow.
  table.SetOrderNum(8);
  EXPECT_EQ(events.Take(), (Events{"DelStone(4,1,W)", "DelStone(3,1,W)", "DelStone(2,1,W)",
                                   "DelStone(5,1,-)", "ChangeOrderNo", "ChangeOrderNum"}));
  EXPECT_EQ(table.OrderNum(), 8);
  EXPECT_EQ(table.OrderNo(), 8);
  EXPECT_EQ(table.MarkingNo(), 8);
  EXPECT_TRUE(table.StoneAt(9, 9)->StoneMark());
  EXPECT_EQ(table.DeadWhite(), 0);
  EXPECT_EQ(table.StoneAt(5, 1)->StoneType(), stNone);
  EXPECT_EQ(table.StoneAt(4, 1)->StoneOrderNo(), 6);
  EXPECT_EQ(table.CurrStoneType(), stWhite);
  EXPECT_EQ(table.Moves().size(), 8u);

  // Unlike SetOrderNo, SetOrderNum stays silent for the current value and for -1.
  table.SetOrderNum(8);
  table.SetOrderNum(-1);
  EXPECT_TRUE(events.Take().empty());
}

TEST_F(NavigationTest, CuttingBackAPassLeavesTheColour) {
  table.PutStone(0, 0, true, 0);  // white passes as move 10
  events.Take();
  // Cutting back the pass raises a DelStone with no colour and leaves the colour of the last move
  // as the pass left it.
  table.SetOrderNum(9);
  EXPECT_EQ(events.Take(), (Events{"DelStone(0,0,-)", "ChangeOrderNo", "ChangeOrderNum"}));
  EXPECT_EQ(table.CurrStoneType(), stWhite);
}

TEST_F(NavigationTest, MarkerFollowsOnlyValidValues) {
  // With move 3 shown, marking 5 is refused and the marker stays at 3. Marking 2 is accepted and
  // marks white 2 at (2,1).
  table.SetOrderNo(3);
  table.SetMarkingNo(5);
  EXPECT_EQ(table.MarkingNo(), 3);
  table.SetMarkingNo(2);
  EXPECT_EQ(table.MarkingNo(), 2);
  EXPECT_TRUE(table.StoneAt(2, 1)->StoneMark());
  EXPECT_FALSE(table.StoneAt(3, 2)->StoneMark());
  // GetMoveStone gives the cell of a move's stone, or null for a number outside the record.
  EXPECT_EQ(table.GetMoveStone(2), table.StoneAt(2, 1));
  EXPECT_EQ(table.GetMoveStone(42), nullptr);
}

TEST_F(BoardTest, RecordStartingLaterAcceptsItsOwnRange) {
  // The record runs from 51 to 60. 50 is the position before its first move, and 49 lies outside
  // the record.
  table.SetStartOrderNo(51);
  // Stones alternate between rows 1 and 6 so none is taken.
  for (int i = 0; i < 10; ++i)
    table.PutStone(i + 1, 1 + i % 2 * 5, true, 0);
  ASSERT_EQ(table.OrderNum(), 60);
  table.SetOrderNo(49);
  EXPECT_EQ(table.OrderNo(), 60);
  table.SetOrderNo(50);
  EXPECT_EQ(table.OrderNo(), 50);
  EXPECT_EQ(table.StoneAt(1, 1)->StoneType(), stNone);
  table.SetOrderNo(51);
  EXPECT_EQ(table.StoneAt(1, 1)->StoneOrderNo(), 51);
}

TEST_F(BoardTest, RemovalsOfAMoveWithoutAStoneNeedAStoneFirst) {
  table.PutStone(1, 1, false, 0);  // black 1
  table.PutStone(2, 2, false, 0);  // white 2
  table.PutStone(1, 1, false, 0);  // black 3 onto a stone: no entry
  // The dead entry is added under move 3, which has no stone entry because black 3 fell on a
  // stone.
  table.AddMove(mkDead, 2, 2, stWhite);
  table.PutStone(5, 5, false, 0);  // white 4
  table.SetOrderNo(2);
  table.SetOrderNo(3);
  EXPECT_EQ(table.StoneAt(2, 2)->StoneType(), stWhite) << "a single step from move 2";
  table.SetOrderNo(1);
  table.SetOrderNo(3);
  EXPECT_EQ(table.StoneAt(2, 2)->StoneType(), stNone) << "a walk that has put a stone";
}

TEST_F(BoardTest, FirstMoveNumberedOutsideWhatAnEntryHoldsIsRefused) {
  // 70000 and 32768 lie above the 16-bit range and -32769 below it. A refused first move leaves
  // the record empty, so no reset is needed between them.
  for (const int start : {70000, 32768, -32769}) {
    table.SetStartOrderNo(start);
    EXPECT_THROW(table.PutStone(3, 3, true, 0), ZMoveLimitError) << start;
    EXPECT_TRUE(table.Moves().empty());
    EXPECT_EQ(table.OrderNum(), 0);
    EXPECT_EQ(table.StoneAt(3, 3)->StoneType(), stNone);
  }
  // The two bounds themselves are accepted as first numbers.
  for (const int start : {32767, -32768}) {
    table.ResetBoard();
    table.SetStartOrderNo(start);
    const ZBadukMove* entry = table.PutStone(3, 3, true, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->MoveNo, start);
    EXPECT_EQ(table.StoneAt(3, 3)->StoneOrderNo(), start);
  }
}

}  // namespace
}  // namespace dolmira::test

/*
 * Tests SummarizeBoard, which reports the move the control shows, the record's move count, the
 * colour and point of that move's stone, each side's captures up to that move, and the board size.
 * Each test writes a record through the ControlTest fixture and moves the board with SetOrderNo or
 * OPTIONS. It then compares the whole summary at once, and PrintTo makes a failing comparison
 * readable.
 */
#include "control/board_summary.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "control_host.h"

namespace dolmira::control {

// Lets gtest print a BoardSummary in failure messages; any colour other than Black or White prints
// as None.
void PrintTo(const BoardSummary& s, std::ostream* out) {
  const char* colour = s.colour == BoardSummary::Colour::Black   ? "Black"
                       : s.colour == BoardSummary::Colour::White ? "White"
                                                                 : "None";
  *out << "{move " << s.moveShown << " of " << s.moveCount << ", " << colour << " (" << s.x << ","
       << s.y << "), Black took " << s.capturesByBlack << ", White took " << s.capturesByWhite
       << ", size " << s.boardSize << "}";
}

namespace test {
namespace {

using Colour = BoardSummary::Colour;

class BoardSummaryTest : public ControlTest {};

TEST_F(BoardSummaryTest, TellsTheMoveShownItsStoneAndTheCapturesSoFar) {
  // Black takes the white stone on (2, 2) with move 7; White passes with move 8.
  WriteData(
      "O1=B,1,2;O2=W,2,2;O3=B,3,2;O4=W,10,10;O5=B,2,1;O6=W,11,11;O7=B,2,3;D7=W,2,2;"
      "O8=W,0,0;");
  struct Case {
    int show;
    BoardSummary expected;
  };
  // The cases run in this order on one control. The pass at move 8 has colour None at (0, 0) but
  // keeps Black's capture, and the last case goes back from 8 to 2, where D7's capture is undone.
  const std::vector<Case> cases = {
      {0, {0, 8, Colour::None, 0, 0, 0, 0, 19}},    {1, {1, 8, Colour::Black, 1, 2, 0, 0, 19}},
      {6, {6, 8, Colour::White, 11, 11, 0, 0, 19}}, {7, {7, 8, Colour::Black, 2, 3, 1, 0, 19}},
      {8, {8, 8, Colour::None, 0, 0, 1, 0, 19}},   // a pass has no stone
      {2, {2, 8, Colour::White, 2, 2, 0, 0, 19}},  // stepping back puts the taken stone back
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(control->SetOrderNo(c.show).ok);
    EXPECT_EQ(SummarizeBoard(Table()), c.expected) << "move " << c.show;
  }
}

// P=W,101 numbers the record's moves from 101, starting with White, so its two moves are 101 and
// 102; showing 100, before the first, gives no stone.
TEST_F(BoardSummaryTest, FollowsTheRecordsFirstNumberAndColourAndTheBoardSize) {
  WriteData("P=W,101;O1=W,4,4;O2=B,5,5;");
  ASSERT_TRUE(control->SetOPTIONS(u"BoardSize=9;").ok);
  ASSERT_TRUE(control->SetOrderNo(101).ok);
  EXPECT_EQ(SummarizeBoard(Table()), (BoardSummary{101, 102, Colour::White, 4, 4, 0, 0, 9}));
  ASSERT_TRUE(control->SetOrderNo(100).ok);
  EXPECT_EQ(SummarizeBoard(Table()), (BoardSummary{100, 102, Colour::None, 0, 0, 0, 0, 9}));
}

// A control with no data reports move 0 of 0 at the default size of 19.
TEST_F(BoardSummaryTest, AnEmptyBoardShowsNoMove) {
  EXPECT_EQ(SummarizeBoard(Table()), (BoardSummary{0, 0, Colour::None, 0, 0, 0, 0, 19}));
}

}  // namespace
}  // namespace test
}  // namespace dolmira::control

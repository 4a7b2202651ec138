// Records whose first move is numbered 0 or below, or above 1, written as record text, .bdw and
// SGF and read back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "formats/record_files.h"
#include "formats/record_text.h"
#include "formats/sgf_writer.h"
#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

// Black's ninth move at (3,2) takes white's eighth at (2,2); white passes, black plays on.
const std::vector<std::pair<int, int>> kGameMoves = {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3}, {3, 3},
                                                     {5, 5}, {2, 2}, {3, 2}, {0, 0}, {4, 4}};

// The record text of that game starting at `start`.
std::string ExpectedText(int start) {
  // o(k, rest) gives the k-th move of kGameMoves the number start + k - 1, so with start -5 move 1
  // is written O-5 and move 9 is written O3.
  const auto o = [&](int k, const std::string& rest) {
    return "O" + std::to_string(start + k - 1) + "=" + rest + ";";
  };
  // The capture by the ninth move is written as a D entry right after that move and with the same
  // number, start + 8; for start 7 that is O15=B,3,2; then D15=W,2,2;. The pass at (0,0) is
  // written with colour X.
  return "P=B," + std::to_string(start) + ";V=1,1,5,5;" + o(1, "B,2,1") + o(2, "W,3,1") +
         o(3, "B,1,2") + o(4, "W,4,2") + o(5, "B,2,3") + o(6, "W,3,3") + o(7, "B,5,5") +
         o(8, "W,2,2") + o(9, "B,3,2") + "D" + std::to_string(start + 8) + "=W,2,2;" +
         o(10, "X,0,0") + o(11, "B,4,4");
}

// Parameterised by the first order number; each test starts from the same eleven-move game on a 5
// x 5 board.
class StartNumberTextTest : public BoardTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    table.SetBoardSize(5);
    // The start number is set before the moves are played so that they are numbered from it;
    // eleven moves then end at start + 10, e.g. 9 for start -1.
    table.SetStartOrderNo(GetParam());
    PlayMoves(table, kGameMoves);
    ASSERT_EQ(table.OrderNum(), GetParam() + 10);
  }

  // A board of the same size that reads what was written.
  static void ExpectSameGame(ZBadukTable& read, ZBadukTable& source) {
    EXPECT_EQ(read.StartOrderNo(), source.StartOrderNo());
    EXPECT_EQ(read.Moves(), source.Moves());
    EXPECT_EQ(read.OrderNum(), source.OrderNum());
    // Starting one below StartOrderNo() also compares the empty board before the first move; for
    // start 0, n runs from -1 to 10, moving both boards to each position in turn, so the capture
    // must show in DeadWhite on both.
    for (int n = source.StartOrderNo() - 1; n <= source.OrderNum(); ++n) {
      read.SetOrderNo(n);
      source.SetOrderNo(n);
      EXPECT_EQ(BoardDiagram(read), BoardDiagram(source)) << "after move " << n;
      EXPECT_EQ(read.DeadWhite(), source.DeadWhite()) << "after move " << n;
    }
  }
};

TEST_P(StartNumberTextTest, TheRecordTextNumbersEveryMoveOnceAndReadsBack) {
  const std::string text = GetRecordText(table);
  EXPECT_EQ(text, ExpectedText(GetParam()));

  ZBadukTable read;
  read.SetBoardSize(5);
  // Reading the text and writing it again must give the same characters, so the start number
  // survives the round trip.
  SetRecordText(read, text);
  EXPECT_EQ(GetRecordText(read), text);
  ExpectSameGame(read, table);

  ZBadukTable bdw;
  bdw.SetBoardSize(5);
  // The .bdw bytes are the record text followed by CRLF, so the file reader must give the same
  // record.
  ReadRecordBytes(bdw, ".bdw", text + "\r\n");
  EXPECT_EQ(GetRecordText(bdw), text);
}

TEST_P(StartNumberTextTest, SgfKeepsTheFirstNumberAndEveryMove) {
  const std::string sgf = WriteSgf(table, {}, "test");
  // MN[start] must appear exactly when the start differs from 1.
  const bool numbered = sgf.find("MN[" + std::to_string(GetParam()) + "]") != std::string::npos;
  EXPECT_EQ(numbered, GetParam() != 1) << sgf;
  // With no MN[ at all, the first find returns npos and npos + 1 wraps to 0, so the second search
  // scans the whole text and still finds nothing.
  EXPECT_EQ(sgf.find("MN[", sgf.find("MN[") + 1), std::string::npos) << "one MN only: " << sgf;

  ZBadukTable read;
  // This board is not sized first, unlike the text reads above, so the equal diagrams below depend
  // on what the SGF bytes set.
  ReadRecordBytes(read, ".sgf", sgf);
  EXPECT_EQ(WriteSgf(read, {}, "test"), sgf);
  EXPECT_EQ(GetRecordText(read), GetRecordText(table));
  ExpectSameGame(read, table);
}

// Negative starts are named Minus5 and Minus1 because gtest test names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Starts, StartNumberTextTest, ::testing::Values(-5, -1, 0, 1, 7),
                         [](const ::testing::TestParamInfo<int>& start) {
                           return start.param < 0 ? "Minus" + std::to_string(-start.param)
                                                  : std::to_string(start.param);
                         });

// The text says white moves first at -1, so the colours alternate W, B, W from O-1 whatever
// letters the entries carry, and the written text gives the alternated colours.
TEST_F(BoardTest, ARecordTextStartingBelowZeroReadsInAlternatingColours) {
  SetRecordText(table, "P=W,-1;O-1=B,3,3;O0=B,4,4;O1=B,5,5;");
  ASSERT_EQ(table.OrderNum(), 1);
  EXPECT_EQ(table.StoneAt(3, 3)->StoneType(), stWhite);
  EXPECT_EQ(table.StoneAt(4, 4)->StoneType(), stBlack);
  EXPECT_EQ(table.StoneAt(5, 5)->StoneType(), stWhite);
  // The middle stone keeps order number 0, the second move of a record that starts at -1.
  EXPECT_EQ(table.StoneAt(4, 4)->StoneOrderNo(), 0);
  EXPECT_EQ(GetRecordText(table), "P=W,-1;V=1,1,19,19;O-1=W,3,3;O0=B,4,4;O1=W,5,5;");
}

}  // namespace
}  // namespace dolmira::test

/*
 * Plays one short 5x5 game, with a capture, a refused ko retake and a refused suicide, under
 * several start numbers, and checks that move numbers count on from the start through zero and
 * below. SetUp stores the board diagram after each accepted move in positions, with the empty
 * board at index 0, so any stepped-to position can be compared against it. The tests step backward
 * and forward with SetOrderNo, cut the record with SetOrderNum and move the marking number. Every
 * check is made against Number(k).
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

// A game on a 5 x 5 board. Black's ninth move at (3,2) takes white's eighth at (2,2) and makes
// a ko: white's retake at (2,2) is refused, then white's (1,1) between two black stones is a
// suicide and refused too; white's tenth move goes to (4,4).
const std::vector<std::pair<int, int>> kGameMoves = {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3},
                                                     {3, 3}, {5, 5}, {2, 2}, {3, 2}};
constexpr std::pair<int, int> kKoRetake = {2, 2};
constexpr std::pair<int, int> kSuicide = {1, 1};
constexpr std::pair<int, int> kLastMove = {4, 4};

// X is black, O white and . empty; text line y holds row y, with columns x = 1..5 from the left,
// as the moves listed above place them.
const char* const kBeforeTheCapture =
    ".XO..\n"
    "XO.O.\n"
    ".XO..\n"
    ".....\n"
    "....X\n";
const char* const kAfterTheCapture =
    ".XO..\n"
    "X.XO.\n"
    ".XO..\n"
    ".....\n"
    "....X\n";
const char* const kLastPosition =
    ".XO..\n"
    "X.XO.\n"
    ".XO..\n"
    "...O.\n"
    "....X\n";

// Start numbers around 0: -9 makes the refused ko retake and suicide move 0, -7 makes the
// captured white stone move 0, -5 and -1 run the game through 0.
class StartNumberTest : public BoardTest, public ::testing::WithParamInterface<int> {
 protected:
  // Every test starts from the finished game: positions gets the empty board and then one diagram
  // per accepted move, so positions[k] is the board after move k and there are 11 entries.
  void SetUp() override {
    table.SetBoardSize(5);
    // The start number is set before the first move, so the first move is numbered GetParam().
    table.SetStartOrderNo(GetParam());
    positions.push_back(BoardDiagram(table));
    for (const auto& [x, y] : kGameMoves)
      Play(x, y);
    ASSERT_EQ(BoardDiagram(table), kAfterTheCapture);
    PlayRefused(kKoRetake, erKo);
    PlayRefused(kSuicide, erSuicide);
    Play(kLastMove.first, kLastMove.second);
    ASSERT_EQ(BoardDiagram(table), kLastPosition);
  }

  // With start -5, Number(1) is -5, Number(6) is 0 and Number(10) is 4, so the game runs through
  // zero.
  int Start() const { return GetParam(); }
  // The number of the k-th move of the game, counted from 1.
  int Number(int k) const { return Start() + k - 1; }

  // Ends the test at the first refused move and keeps positions in step with the accepted moves
  // only.
  void Play(int x, int y) {
    ASSERT_NE(table.PutStone(x, y, true, 0), nullptr) << "at (" << x << "," << y << ")";
    ASSERT_EQ(table.LastError(), erNone);
    positions.push_back(BoardDiagram(table));
  }

  // A refused move must leave the record at move 9 and the board as the last accepted position.
  // The error is cleared afterwards because the next Play requires LastError to be erNone.
  void PlayRefused(std::pair<int, int> point, ZBadukError error) {
    EXPECT_EQ(table.PutStone(point.first, point.second, true, 0), nullptr);
    EXPECT_EQ(table.LastError(), error);
    EXPECT_EQ(table.OrderNum(), Number(9)) << "the refused move is taken back";
    EXPECT_EQ(BoardDiagram(table), positions.back());
    table.SetBadukError(erNone);
  }

  // The board after each move of the game as it was played, from the empty board on.
  std::vector<std::string> positions;
};

// The ten recorded stone entries must be numbered Number(1) to Number(10) with no gap at zero. The
// refused moves take no number, and mkDead entries are skipped.
TEST_P(StartNumberTest, MovesAreNumberedOnFromTheStartThroughZero) {
  EXPECT_EQ(table.OrderNum(), Number(10));
  EXPECT_EQ(table.OrderNo(), Number(10));
  EXPECT_FALSE(table.RecordEmpty());
  std::vector<int> numbers;
  for (const ZBadukMove& entry : table.Moves()) {
    if (entry.Kind == mkStone) numbers.push_back(entry.Number);
  }
  std::vector<int> expected;
  for (int k = 1; k <= 10; ++k)
    expected.push_back(Number(k));
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(table.DeadWhite(), 1);
  EXPECT_EQ(table.StoneAt(1, 2)->StoneOrderNo(), Number(3));
  EXPECT_TRUE(table.StoneAt(1, 2)->Numbered());
  EXPECT_EQ(table.StoneAt(4, 4)->StoneType(), stWhite) << "colours alternate through 0";
  EXPECT_EQ(table.StoneAt(4, 4)->StoneOrderNo(), Number(10));
  EXPECT_TRUE(table.StoneAt(4, 4)->StoneMark());

  // The mark moves from move 10 at (4,4) to move 6 at (3,3). A marking number below LowestOrderNo
  // is ignored, so the marking stays at move 6.
  table.SetMarkingNo(Number(6));
  EXPECT_EQ(table.MarkingNo(), Number(6));
  EXPECT_TRUE(table.StoneAt(3, 3)->StoneMark());
  EXPECT_FALSE(table.StoneAt(4, 4)->StoneMark());
  table.SetMarkingNo(table.LowestOrderNo() - 1);
  EXPECT_EQ(table.MarkingNo(), Number(6)) << "below the lowest number";
}

// Steps back one move at a time from move 10 to the empty board, then tries one below it, then
// steps forward to move 10 and tries one past it. Each step must match positions[k] and mark the
// stone of move k.
TEST_P(StartNumberTest, SteppingShowsEachPositionAndMarksItsMove) {
  const auto expectShown = [&](int k) {
    EXPECT_EQ(table.OrderNo(), Number(k));
    EXPECT_EQ(table.MarkingNo(), Number(k));
    EXPECT_EQ(BoardDiagram(table), positions[static_cast<std::size_t>(k)]) << "after move " << k;
    const ZBadukStone* marked = table.GetMoveStone(Number(k));
    // Number(0) is Start() - 1, before the first move, so no move stone is found there.
    EXPECT_EQ(marked != nullptr, k > 0);
    if (marked) {
      EXPECT_TRUE(marked->StoneMark());
      EXPECT_EQ(marked->StoneOrderNo(), Number(k));
    }
  };
  for (int k = 9; k >= 0; --k) {
    table.SetOrderNo(table.OrderNo() - 1);
    expectShown(k);
  }
  // Back before move 9, the captured white stone is on the board again, so nothing is counted as
  // taken.
  EXPECT_EQ(table.DeadWhite(), 0);
  // One below the empty board's number Start() - 1 is held at the empty board.
  table.SetOrderNo(Start() - 2);
  expectShown(0);
  for (int k = 1; k <= 10; ++k) {
    table.SetOrderNo(table.OrderNo() + 1);
    expectShown(k);
  }
  // One past the last move is held at move 10.
  table.SetOrderNo(Number(11));
  expectShown(10);
}

// Going straight to move 8, before black's capture at (3,2), puts the white stone of move 8 back
// at (2,2) with its number, and marks it as the last shown move.
TEST_P(StartNumberTest, GoingToAMovePutsCapturedStonesBackWithTheirNumbers) {
  table.SetOrderNo(Number(8));
  EXPECT_EQ(BoardDiagram(table), kBeforeTheCapture);
  EXPECT_EQ(table.DeadWhite(), 0);
  const ZBadukStone& taken = *table.StoneAt(2, 2);
  EXPECT_EQ(taken.StoneOrderNo(), Number(8));
  EXPECT_TRUE(taken.Numbered());
  EXPECT_FALSE(table.StoneAt(2, 1)->StoneMark());
  EXPECT_TRUE(taken.StoneMark());

  // Start() - 1 is the empty board; going back to Number(9) then replays the capture.
  table.SetOrderNo(Start() - 1);
  EXPECT_EQ(BoardDiagram(table), positions.front());
  table.SetOrderNo(Number(9));
  EXPECT_EQ(BoardDiagram(table), kAfterTheCapture);
  EXPECT_EQ(table.DeadWhite(), 1);
}

// SetOrderNum cuts the record. At Number(8) the capture and later moves are gone. At Start() - 1
// the record is empty, and the next move is again numbered Start() and played by black.
TEST_P(StartNumberTest, CuttingBackToBeforeTheFirstMoveStartsTheRecordAgain) {
  table.SetOrderNum(Number(8));
  EXPECT_EQ(table.OrderNum(), Number(8));
  EXPECT_EQ(BoardDiagram(table), kBeforeTheCapture);
  EXPECT_FALSE(table.RecordEmpty());

  table.SetOrderNum(Start() - 1);
  EXPECT_EQ(BoardDiagram(table), positions.front());
  EXPECT_TRUE(table.Moves().empty());
  const ZBadukMove* first = table.PutStone(3, 3, true, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Number, Start());
  EXPECT_EQ(first->Color, stBlack);
  EXPECT_EQ(table.OrderNum(), Start());
}

// Negative starts are named Minus9 and so on, since GoogleTest parameter names allow only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Starts, StartNumberTest, ::testing::Values(-9, -7, -5, -1, 0, 1, 7),
                         [](const ::testing::TestParamInfo<int>& start) {
                           return start.param < 0 ? "Minus" + std::to_string(-start.param)
                                                  : std::to_string(start.param);
                         });

// With start 0 the moves are numbered 0, 1 and 2. Black's move 2 at (1,2) takes the preset white
// stone at (1,1). Going back to move 1 must restore that stone without a number, while black's
// first stone keeps its number 0.
TEST_F(BoardTest, ASetUpStoneTakenAfterMoveZeroComesBackWithoutANumber) {
  table.SetBoardSize(5);
  ZBadukStone& setUp = *table.StoneAt(1, 1);
  setUp.SetStoneType(stWhite);
  setUp.SetPreset(true);
  table.SetStartOrderNo(0);
  PlayMoves(table, {{2, 1}, {5, 5}, {1, 2}});
  ASSERT_EQ(table.DeadWhite(), 1);
  table.SetOrderNo(1);
  EXPECT_EQ(setUp.StoneType(), stWhite);
  EXPECT_FALSE(setUp.Numbered());
  EXPECT_TRUE(table.StoneAt(2, 1)->Numbered());
  EXPECT_EQ(table.StoneAt(2, 1)->StoneOrderNo(), 0);
}

// A number of 0 counts as numbered only when PlaceStone put the stone there, and setting a text
// label takes the number's place.
TEST_F(BoardTest, AStoneIsNumberedByItsMoveOrByANumberOtherThanZero) {
  ZBadukStone& cell = *table.StoneAt(3, 3);
  cell.SetStoneType(stBlack);
  EXPECT_FALSE(cell.Numbered());
  cell.SetStoneOrderNo(-2);
  EXPECT_TRUE(cell.Numbered());
  cell.SetStoneOrderNo(0);
  EXPECT_FALSE(cell.Numbered());
  cell.PlaceStone(stWhite, 0);
  EXPECT_TRUE(cell.Numbered());
  cell.SetStoneChar("7");
  EXPECT_FALSE(cell.Numbered()) << "a label takes the number's place";
}

}  // namespace
}  // namespace dolmira::test

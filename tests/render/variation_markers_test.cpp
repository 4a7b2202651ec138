#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "formats/game_line.h"
#include "formats/record_files.h"
#include "golden.h"
#include "render/table_painter.h"
#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

// Three answers to black's move 3 on a 9 x 9 board; the node of move 3 marks the stones of
// moves 1 and 2 (a triangle and a label) and an empty point (a square).
constexpr const char* kProblem =
    "(;SZ[9];B[cc];W[gg];B[cg]TR[cc]LB[gg:x]SQ[ee]C[three ways]"
    "(;W[gc];B[dd])(;W[eg])(;W[];B[ff])(;W[ge]))";

class VariationMarkersTest : public BoardTest {
 protected:
  void Place(ZBadukTable& board, headless::HeadlessSurface& surface) {
    board.SetParent(&surface);
    board.SetPainter(std::make_unique<render::TablePainter>(board));
    board.SetShowImageBack(false);
    board.SetColor(platform::kColorInfoBk);
    board.SetSoundEnabled(false);
    board.SetSize(200, 200);
  }

  const platform::Bitmap& Painted(ZBadukTable& board, headless::HeadlessSurface& surface) {
    surface.PaintNow(board);
    return *surface.Screen();
  }
};

TEST_F(VariationMarkersTest, TheNodeShownDrawsItsMarksAndALetterPerChildMove) {
  Place(table, window);
  RecordLoad load = ReadRecordBytes(table, "problem.sgf", kProblem);
  GameLine line(table, std::move(load.tree), std::move(load.mainLineMoves));
  ASSERT_TRUE(line.GoToMove(3));
  // A on the first child's move, B on the second's; the third passes and has no marker; D on
  // the fourth's. The triangle and the square stand where the node puts them, the label x in
  // place of the number of move 2.
  EXPECT_TRUE(MatchesGolden(Painted(table, window), "variation_markers", 0x98fe9320b5951820ULL));

  // The marks are the node's: the next node shows none of them, and the position is drawn as
  // a board that holds only that line draws it.
  ASSERT_TRUE(line.Forward());
  ZBadukTable plain;
  headless::HeadlessSurface plainWindow;
  Place(plain, plainWindow);
  ReadRecordBytes(plain, "plain.sgf", "(;SZ[9];B[cc];W[gg];B[cg];W[gc])");
  EXPECT_TRUE(Painted(table, window) == Painted(plain, plainWindow));
}

}  // namespace
}  // namespace dolmira::test

/*
 * Exercises the library's Board through its public calls. It covers play results for legal, ko,
 * occupied, off-board and suicide points, passing, undoing and capture counts, and building a
 * board from a move of a sample game. PlayAll asserts that each listed move is played, so later
 * checks run on the position those moves built.
 */
#include <gtest/gtest.h>

#include "dolmira/dolmira.h"
#include "library/library_paths.h"

namespace dolmira {
namespace {

// Plays the moves in turn, each expected to be played.
void PlayAll(Board& board, std::initializer_list<Point> points) {
  for (const Point point : points) {
    // The failure message names the point that was not played.
    ASSERT_EQ(board.play(point), PlayResult::Played) << point.x << "," << point.y;
  }
}

TEST(LibraryBoard, PlaysUnderTheRules) {
  Board board(9);
  EXPECT_EQ(board.toPlay(), Stone::Black);
  // A ko: white captures at (2, 2), black may not retake at (3, 2) at once.
  PlayAll(board, {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3}, {3, 3}, {3, 2}, {2, 2}});
  EXPECT_EQ(board.position().at(3, 2).stone, Stone::None);
  // The one black stone taken is the stone of move 7 at (3, 2).
  EXPECT_EQ(board.position().blackStonesCaptured, 1);
  EXPECT_EQ(board.play({3, 2}), PlayResult::Ko);
  // A refused play changes nothing: the move number stays at 8 and black is still to play.
  EXPECT_EQ(board.moveNumber(), 8);
  EXPECT_EQ(board.toPlay(), Stone::Black);
  EXPECT_EQ(board.play({2, 2}), PlayResult::Occupied);
  // Points run from 1 to 9 on this board, so both x = 10 and x = 0 are off it.
  EXPECT_EQ(board.play({10, 1}), PlayResult::OffBoard);
  EXPECT_EQ(board.play({0, 5}), PlayResult::OffBoard);
  // Black plays elsewhere, white answers, and now the retake is allowed.
  PlayAll(board, {{8, 8}, {8, 7}, {3, 2}});
  EXPECT_EQ(board.position().whiteStonesCaptured, 1);
  EXPECT_EQ(board.moveNumber(), 11);
}

TEST(LibraryBoard, RefusesSuicideAndTakesMovesBack) {
  Board board(5);
  // White's corner point (1, 1) is surrounded by black at (2, 1) and (1, 2).
  PlayAll(board, {{2, 1}, {5, 5}, {1, 2}});
  EXPECT_EQ(board.play({1, 1}), PlayResult::Suicide);
  EXPECT_EQ(board.position().at(1, 1).stone, Stone::None);
  EXPECT_EQ(board.toPlay(), Stone::White);
  // The refused suicide took no turn, so white passes, and the pass is move 4 with no point.
  board.pass();
  EXPECT_EQ(board.moveNumber(), 4);
  ASSERT_EQ(board.moves().size(), 4u);
  EXPECT_FALSE(board.moves().back().point.has_value());
  EXPECT_EQ(board.moves().back().color, Stone::White);
  // Four undos take back the pass and the three played moves; a fifth finds nothing to undo and
  // returns false.
  EXPECT_TRUE(board.undo());
  EXPECT_TRUE(board.undo());
  EXPECT_EQ(board.position().at(1, 2).stone, Stone::None);
  EXPECT_EQ(board.toPlay(), Stone::Black);
  EXPECT_TRUE(board.undo());
  EXPECT_TRUE(board.undo());
  EXPECT_FALSE(board.undo());
  EXPECT_EQ(board.moveNumber(), 0);
}

TEST(LibraryBoard, UndoingACapturePutsTheStonesBack) {
  Board board(9);
  PlayAll(board, {{2, 1}, {1, 1}, {2, 2}, {1, 2}, {6, 6}});
  PlayAll(board, {{9, 9}, {1, 3}});  // black captures the two white stones on the edge
  EXPECT_EQ(board.position().whiteStonesCaptured, 2);
  // Black's move at (1, 3) took the white stones at (1, 1) and (1, 2); undoing it must put both
  // back and set the count to 0.
  ASSERT_TRUE(board.undo());
  EXPECT_EQ(board.position().at(1, 1).stone, Stone::White);
  EXPECT_EQ(board.position().at(1, 2).stone, Stone::White);
  EXPECT_EQ(board.position().whiteStonesCaptured, 0);
}

TEST(LibraryBoard, StartsFromAnyMoveOfAGame) {
  const Game game = Game::fromFile(test::SamplePath("sample.sgf"));
  // Builds the position after move 100 of the sample's 250 moves; black plays move 101, found at
  // zero-based index 100 of moves(), and 251 lies past the last move and throws.
  Board board(game, 100);
  EXPECT_EQ(board.moveNumber(), 100);
  EXPECT_EQ(board.position().points, game.positionAt(100).points);
  EXPECT_EQ(board.toPlay(), Stone::Black);
  EXPECT_EQ(board.play(*game.moves()[100].point), PlayResult::Played);
  EXPECT_EQ(board.position().points, game.positionAt(101).points);
  EXPECT_EQ(Board(game, 0).moveNumber(), 0);
  EXPECT_THROW(Board(game, 251), Error);
}

}  // namespace
}  // namespace dolmira

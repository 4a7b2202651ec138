/*
 * Replays the shared sample game move by move, checks that every move is accepted, that the game
 * ends on move 250 with at least ten stones captured, and that the record holds at least two ko
 * retakes.
 */
#include <gtest/gtest.h>

#include "support/board_fixture.h"
#include "support/sample_game.h"

namespace dolmira::test {
namespace {

TEST_F(BoardTest, SampleGameIsLegalWithCapturesAndAKoFight) {
  for (auto [x, y] : SampleGame()) {
    table.SetBadukError(erNone);
    ASSERT_NE(table.PutStone(x, y, true, 0), nullptr) << x << "," << y;
  }
  EXPECT_EQ(table.OrderNum(), 250);
  EXPECT_GE(table.DeadBlack() + table.DeadWhite(), 10);

  // A ko fight: a single stone retaken on the point where a single stone was taken before.
  int retakes = 0;
  const auto& moves = table.Moves();
  for (std::size_t i = 1; i + 1 < moves.size(); ++i) {
    const ZBadukMove& dead = moves[i];
    // A capture is an mkDead entry right after the mkStone entry that made it. The inner loop
    // finds the first later stone on the captured point and counts a retake only when that stone's
    // own capture removes the earlier capturing stone.
    if (dead.Kind != mkDead || moves[i - 1].Kind != mkStone) continue;
    for (std::size_t j = i + 1; j < moves.size(); ++j) {
      if (moves[j].Kind == mkStone && moves[j].X == dead.X && moves[j].Y == dead.Y) {
        retakes += j + 1 < moves.size() && moves[j + 1].Kind == mkDead &&
                   moves[j + 1].X == moves[i - 1].X && moves[j + 1].Y == moves[i - 1].Y;
        break;
      }
    }
  }
  EXPECT_GE(retakes, 2);
}

}  // namespace
}  // namespace dolmira::test

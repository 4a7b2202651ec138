#pragma once

#include "board/go_board.h"

namespace dolmira::test {

// The board size GenerateGame plays on; the caller sets it before the game.
constexpr int kGeneratedGameSize = 9;

// A seeded game on a 9 x 9 board: set-up stones and labels, a ko fought in the top-left corner
// (a capture, the retake refused at once and played two moves later), then random play with
// captures, passes and runs of one colour. Odd seeds record seconds for every stone. The same
// seed gives the same game on every machine.
void GenerateGame(ZBadukTable& board, unsigned seed);

}  // namespace dolmira::test

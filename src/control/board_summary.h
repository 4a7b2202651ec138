#pragma once

#include "board/go_board.h"

namespace dolmira::control {

// What a board shows, in short, for a name a screen reader reads out: the move shown out of the
// record's moves, where that move was played and by whom, and the captures.
struct BoardSummary {
  enum class Colour { None, Black, White };

  int moveShown = 0;  // OrderNo: StartOrderNo - 1 before the first move
  int moveCount = 0;  // OrderNum
  // The stone of the move shown and its point (1-based, column from the left, row from the
  // top); None and (0, 0) when the move shown has no stone on the board (no move yet, a pass).
  Colour colour = Colour::None;
  int x = 0;
  int y = 0;
  int capturesByBlack = 0;  // White stones taken off by Black so far
  int capturesByWhite = 0;  // Black stones taken off by White so far
  int boardSize = 19;

  bool operator==(const BoardSummary&) const = default;
};

// The summary of what `table` shows now.
BoardSummary SummarizeBoard(ZBadukTable& table);

}  // namespace dolmira::control

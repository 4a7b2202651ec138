#pragma once

#include <string>
#include <vector>

#include "board/board_types.h"

namespace dolmira::samples {

// One move of the game: its colour and its point (column and row from 1; 0, 0 for a pass).
struct GameMove {
  stType color;
  int x, y;
};

// The game as a .bdl file: the long header, an empty grid, then one 8-byte record per move.
std::string BdlGame(const std::vector<GameMove>& moves);

// The game as a .bdx file: section MAIN with EVENTNUM and one key O1..On per move, whose
// fields are the colour (1 black, 2 white), the column minus 1 and the row minus 1.
std::string BdxGame(const std::vector<GameMove>& moves);

}  // namespace dolmira::samples

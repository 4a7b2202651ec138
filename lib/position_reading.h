#pragma once

#include <vector>

#include "board/go_board.h"
#include "dolmira/types.h"

namespace dolmira::library {

// The position the board shows with the marks of the node shown, in the library's terms (labels
// in UTF-8).
Position ReadPosition(ZBadukTable& table);

// The board's moves from the first to the last, one per move number that has a stone or a pass.
std::vector<Move> ReadMoves(const ZBadukTable& table);

// The library's colour of a stone type, and back.
Stone StoneOf(stType type);
stType StoneTypeOf(Stone stone);

// The library's mark of a shape, and back.
Mark MarkOf(shShape shape);
shShape ShapeOf(Mark mark);

}  // namespace dolmira::library

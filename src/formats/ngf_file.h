#pragma once

#include <string>

#include "board/go_board.h"
#include "formats/server_game.h"

namespace dolmira {

// Loads an NGF record (see docs/FORMATS.md) from its text as RecordFileText makes it onto the
// board, which the caller has reset: the twelve lines of its header (title, board size,
// players, site, handicap, komi, date, result), the handicap on the fixed points, then its PM
// move lines in file order. The texts' charset is found from their bytes, code page 949 where
// they leave it open. Throws SgfBoardSizeError for a board size outside 2 to 19. Fills
// `reading`; `reading.record` is false when the second line is no number and no move line
// follows.
void LoadNgfText(ZBadukTable& table, const std::string& text, ServerReading& reading);

}  // namespace dolmira

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/go_board.h"

namespace dolmira {

// Applies one 4-byte cell of a BDL-family file (byte 0 in the lowest 8 bits of `value`) to the
// cell at grid indices (column, row): 0 empties it, 1 and 2 put a black or white stone with its
// shape and number, 3 puts a text, cross or plain mark; other codes leave it alone. A cell that
// ends up not empty becomes a preset cell.
void ReadBdlCell(ZBadukTable& table, int column, int row, std::uint32_t value);

// Loads the bytes of a BDL-family file: the view window, the 19 x 19 cells and, for a game file
// (`gameFile`), the moves with the rules on. False, with nothing loaded, for a wrong signature
// (the caller tells the user that this is no record file). Bytes missing at the end of the data
// count as absent: a cell or a move record cut short gives nothing, a missing edge of the view
// window takes the whole board's edge.
bool LoadBdlBytes(ZBadukTable& table, std::string_view bytes, bool gameFile);

// Loads a .bdl (game), .bdt or numbered (diagram) file as LoadBdlBytes does; throws
// platform::FileOpenError when it cannot be opened.
bool LoadBdlFile(ZBadukTable& table, const std::string& fileName);

}  // namespace dolmira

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
// (`gameFile`), the moves with the rules on. A wrong signature shows the error message box and
// loads nothing. Bytes missing at the end of the data count as absent: a cell or a move record
// cut short gives nothing, a missing edge of the view window takes the whole board's edge.
void LoadBdlBytes(ZBadukTable& table, std::string_view bytes, bool gameFile);

// Loads a .bdl (game), .bdt or numbered (diagram) file; a file that cannot be opened loads
// nothing and reports nothing.
void LoadBdlFile(ZBadukTable& table, const std::string& fileName);

}  // namespace dolmira

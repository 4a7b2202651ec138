#pragma once

#include <string>
#include <string_view>

#include "board/baduk_table.h"

namespace dolmira {

// Loads the main line of an SGF or MGT game from the file's bytes onto the board (which the
// caller has reset): SZ of 9, 13, 15 or 19 sets the board size, AB, AW and AE of the root set up
// preset cells, then every node with a B or W property plays its move in that colour with the
// rules on (an empty value or "tt" is a pass). Returns the info text of the root's game facts.
std::string LoadSgfBytes(ZBadukTable& table, std::string_view bytes);

// LoadSgfBytes on the file `fileName`; throws platform::FileOpenError when it cannot be opened.
std::string LoadSgfFile(ZBadukTable& table, const std::string& fileName);

}  // namespace dolmira

#pragma once

#include <string>

#include "board/go_board.h"
#include "formats/server_game.h"

namespace dolmira {

// Loads a GIB record (the Korean server's format; see docs/FORMATS.md) from its text as
// RecordFileText makes it onto the board, which the caller has reset: the header's facts, the
// handicap of its INI line on the fixed points, then its STO moves in file order. The texts'
// charset is found from their bytes, code page 949 where they leave it open. Fills `reading`;
// `reading.record` is false when the text holds neither a header field nor a move.
void LoadGibText(ZBadukTable& table, const std::string& text, ServerReading& reading);

}  // namespace dolmira

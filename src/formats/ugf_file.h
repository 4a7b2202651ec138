#pragma once

#include <string>

#include "board/go_board.h"
#include "formats/server_game.h"

namespace dolmira {

// Loads a UGF record (.ugf or .ugi; see docs/FORMATS.md) from its text as RecordFileText makes
// it onto the board, which the caller has reset: the facts, board size, handicap and komi of
// its [Header], the moves of its [Data] (those numbered 0 set up the handicap; without them the
// handicap goes on the fixed points), and the comments of its [Figure] on their moves. The
// texts are in the charset that the header's Lang= names, else in the one their bytes show,
// Shift_JIS where they leave it open. Throws SgfBoardSizeError for a board size outside 2 to
// 19. Fills `reading`; `reading.record` is false when the text has neither section.
void LoadUgfText(ZBadukTable& table, const std::string& text, ServerReading& reading);

}  // namespace dolmira

#pragma once

#include "board/baduk_table.h"

namespace dolmira::cli {

// Gives `table` the settings of the viewer's board (576 x 362, left and bottom, no ruler, on the
// panel's tooltip colour) or, with `userBoard`, of the user board window's (500 x 500, centred,
// with the ruler, on its own wood-like colour). Neither shows the background picture.
void ApplyBoardSettings(ZBadukTable& table, bool userBoard);

}  // namespace dolmira::cli

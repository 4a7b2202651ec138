#pragma once

#include "board/go_board.h"

namespace dolmira {

// Makes `target` a copy of `source`. With `positionOnly` the copy is the position `source`
// shows, as preset stones (black and white stones only; a stone that was not preset loses its
// text and number), with the first move white after a black move shown and black otherwise.
// Without it the copy is the whole record, both boards showing the move `source` showed.
// Either way `target` takes the options and the view window of `source`. Neither board draws
// its stones while the copy runs. The two boards must differ.
void CopyBoardFrom(ZBadukTable& target, ZBadukTable& source, bool positionOnly);

}  // namespace dolmira

#pragma once

#include "control/viewer_panel.h"

namespace dolmira::control {

// The keys that step through the record shown on the viewer panel's board, whichever face the
// key was pressed in.
enum class ViewerKey { None, Left, Right, Home, End, PageUp, PageDown, Up, Down };

// The viewer key of a key code as the platform's widgets count keys (the virtual key codes:
// 33 PageUp, 34 PageDown, 35 End, 36 Home, 37 Left, 38 Up, 39 Right, 40 Down); None for any
// other key.
ViewerKey ViewerKeyOf(int keyCode);

// Steps the panel's board for `key` as the bar's buttons do: Left and Right show the move before
// and after, Home the first move, End the last. PageUp and PageDown step ten moves, stopping at
// the position before the first move and at the last move. Up and Down choose the previous and
// the next variation at the node shown of the panel's line (see GameLine::ChooseVariation), and
// Right then steps into it; at the first or the last variation they change nothing. Returns
// whether the key is one that steps: false for None, and for Up and Down where the node shown
// has fewer than two children.
bool StepByKey(TFrmVanteo& panel, ViewerKey key);

}  // namespace dolmira::control

#pragma once

#include "control/viewer_panel.h"

namespace dolmira::control {

// The keys that step through the record shown on the viewer panel's board, whichever face the
// key was pressed in.
enum class ViewerKey { None, Left, Right, Home, End, PageUp, PageDown };

// The viewer key of a key code as the platform's widgets count keys (the virtual key codes:
// 33 PageUp, 34 PageDown, 35 End, 36 Home, 37 Left, 39 Right); None for any other key.
ViewerKey ViewerKeyOf(int keyCode);

// Steps the panel's board for `key` as the bar's buttons do: Left and Right show the move before
// and after, Home the first move, End the last. PageUp and PageDown step ten moves, stopping at
// the position before the first move and at the last move. Returns whether the key is one that
// steps (false for None).
bool StepByKey(TFrmVanteo& panel, ViewerKey key);

}  // namespace dolmira::control

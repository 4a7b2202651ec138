// Writes held: what a write asks of the layout and the painting, done once when it ends.
#include "board/go_board.h"

#include <utility>

namespace dolmira {

void ZBadukTable::Invalidate() {
  if (Updating()) {
    FInvalidateDue = FInvalidateDue || HasParent();
    return;
  }
  Control::Invalidate();
}

void ZBadukTable::EndUpdate() {
  if (FUpdateCount == 0 || --FUpdateCount > 0) return;
  if (FLayoutDue && HasParent()) LayOut();
  const std::vector<ZBadukStone*> cells = std::exchange(FDrawDue, {});
  for (ZBadukStone* cell : cells)
    cell->FDrawNoted = false;
  if (std::exchange(FInvalidateDue, false)) {
    // The repaint covers every cell.
    Control::Invalidate();
  } else {
    for (ZBadukStone* cell : cells)
      DrawCell(*cell, cell->FDrawHighlight);
  }
  if (std::exchange(FResizeDue, false)) {
    if (FPainter) FPainter->ResizeBackBuffer(Width(), Height());
    if (FOnResize) FOnResize(*this);
  }
}

}  // namespace dolmira

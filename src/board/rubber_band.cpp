// The rubber band: a box dragged over the board that becomes its view window.
#include <algorithm>

#include "board/go_board.h"
#include "platform/canvas.h"

namespace dolmira {

void ZBadukTable::DrawDragRect() {
  platform::Bitmap* screen = Parent() ? Parent()->Screen() : nullptr;
  if (!screen) return;
  platform::Canvas canvas(*screen);
  canvas.SetPen({platform::Rgb(0, 0, 128), 1, platform::PenStyle::Dot, platform::PenMode::NotXor});
  canvas.SetBrush({platform::Rgb(255, 255, 255), platform::BrushStyle::Clear});
  canvas.Rectangle(FDragRect);
  const platform::Rect& r = FDragRect;
  Parent()->ScreenChanged({std::min(r.Left, r.Right), std::min(r.Top, r.Bottom),
                           std::max(r.Left, r.Right) + 1, std::max(r.Top, r.Bottom) + 1});
}

void ZBadukTable::StartDrag() {
  FDragRect = {0, 0, 0, 0};
}

bool ZBadukTable::DragOver(int X, int Y, ZDragState State) {
  switch (State) {
    case dsDragEnter:
      if (FDragRect == platform::Rect{0, 0, 0, 0}) FDragRect = {X, Y, X, Y};
      break;
    case dsDragMove:
      DrawDragRect();
      FDragRect.Right = X;
      FDragRect.Bottom = Y;
      DrawDragRect();
      break;
    case dsDragLeave:
      break;
  }
  return true;
}

void ZBadukTable::EndDrag() {
  DrawDragRect();
  FDragMode = dmManual;
  SetCursor(platform::Cursor::Default);
  // Without a cell size no pixel names a position; the view window stays as it is.
  EnsureLayout();
  if (FCellSize <= 0) return;
  FDragRect = {ViewPositionAt(FDragRect.Left, FOriginX), ViewPositionAt(FDragRect.Top, FOriginY),
               ViewPositionAt(FDragRect.Right, FOriginX),
               ViewPositionAt(FDragRect.Bottom, FOriginY)};
  SetViewRect(FDragRect);
}

}  // namespace dolmira

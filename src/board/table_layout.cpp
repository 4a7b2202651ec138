// Layout: the view window, the cell size and origin, and every cell's pixel rectangle.
#include <algorithm>

#include "board/go_board.h"

namespace dolmira {
namespace {

// Where grid index i (1..20) is placed on one axis: 1..BoardSize as is, the ruler (20) right
// after the board, the unused indices of a smaller board two cells before the first.
int ViewPosition(int i, int boardSize) {
  if (i == ZBadukTable::kGridSize) return boardSize + 1;
  if (i > boardSize) return -1;
  return i;
}

// The grid index of the cell at view position p (1..BoardSize+1).
int GridIndexAt(int p, int boardSize) {
  return p > boardSize ? ZBadukTable::kGridSize : p;
}

}  // namespace

void ZBadukTable::NormalizeViewRect() {
  platform::Rect& r = FViewRect;
  const int lastWithRuler = FShowRuller ? FBoardSize + 1 : FBoardSize;
  if (r.Left < 1 || r.Left > FBoardSize + 1) r.Left = 1;
  if (r.Top < 1 || r.Top > FBoardSize + 1) r.Top = 1;
  if (r.Right < 1 || r.Right > FBoardSize - 1) r.Right = lastWithRuler;
  if (r.Bottom < 1 || r.Bottom > FBoardSize - 1) r.Bottom = lastWithRuler;
  if (r.Left > r.Right) std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
}

void ZBadukTable::SetViewRect(const platform::Rect& R) {
  FViewRect = R;
  NormalizeViewRect();
  UpdateLayout();
}

void ZBadukTable::UpdateLayout() {
  // Without a window, and while a write holds the board, the layout waits until it is needed.
  if (HasParent() && !Updating()) {
    LayOut();
  } else {
    FLayoutDue = true;
  }
  Invalidate();
}

void ZBadukTable::EnsureLayout() const {
  if (FLayoutDue) const_cast<ZBadukTable*>(this)->LayOut();
}

void ZBadukTable::ParentChanged() {
  if (HasParent()) EnsureLayout();
}

int ZBadukTable::CellSize() const {
  EnsureLayout();
  return FCellSize;
}

int ZBadukTable::OriginX() const {
  EnsureLayout();
  return FOriginX;
}

int ZBadukTable::OriginY() const {
  EnsureLayout();
  return FOriginY;
}

void ZBadukTable::LayOut() {
  FLayoutDue = false;
  const int columns = FViewRect.Right - FViewRect.Left + 1;
  const int rows = FViewRect.Bottom - FViewRect.Top + 1;
  FCellSize = std::min(Width() / columns, Height() / rows);
  if (FPainter) FPainter->PrepareStoneImages(FCellSize);

  const int spareX = Width() - columns * FCellSize;
  const int spareY = Height() - rows * FCellSize;
  const int offsetX = FAlignHorizontal == ahCenter  ? spareX / 2
                      : FAlignHorizontal == ahRight ? spareX
                                                    : 0;
  const int offsetY = FAlignVertical == avCenter   ? spareY / 2
                      : FAlignVertical == avBottom ? spareY
                                                   : 0;
  FOriginX = offsetX + (1 - FViewRect.Left) * FCellSize;
  FOriginY = offsetY + (1 - FViewRect.Top) * FCellSize;

  for (int x = 1; x <= kGridSize; ++x) {
    for (int y = 1; y <= kGridSize; ++y)
      Cell(x, y)->FRect = CellRect(x, y);
  }
}

platform::Rect ZBadukTable::CellRect(int X, int Y) const {
  EnsureLayout();
  const int left = FCellSize * (ViewPosition(X, FBoardSize) - 1) + FOriginX;
  const int top = FCellSize * (ViewPosition(Y, FBoardSize) - 1) + FOriginY;
  return {left, top, left + FCellSize, top + FCellSize};
}

platform::Rect ZBadukTable::GetBoardRect() const {
  EnsureLayout();
  const platform::Rect& first =
      Cell(GridIndexAt(FViewRect.Left, FBoardSize), GridIndexAt(FViewRect.Top, FBoardSize))->Rect();
  const platform::Rect& last =
      Cell(GridIndexAt(FViewRect.Right, FBoardSize), GridIndexAt(FViewRect.Bottom, FBoardSize))
          ->Rect();
  return {first.Left, first.Top, last.Right, last.Bottom};
}

void ZBadukTable::Resized() {
  UpdateLayout();
  if (Updating()) {
    FResizeDue = true;
    return;
  }
  if (FPainter) FPainter->ResizeBackBuffer(Width(), Height());
  if (FOnResize) FOnResize(*this);
}

void ZBadukTable::SetShowRuller(bool v) {
  FShowRuller = v;
  NormalizeViewRect();
  Resized();
}

void ZBadukTable::SetAlignHorizontal(ZAlignH v) {
  FAlignHorizontal = v;
  UpdateLayout();
}

void ZBadukTable::SetAlignVertical(ZAlignV v) {
  FAlignVertical = v;
  UpdateLayout();
}

}  // namespace dolmira

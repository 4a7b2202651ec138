// Mouse input: the input modes, the mouse messages, clicks on cells and the hover frame.
#include <algorithm>
#include <cstdint>

#include "board/go_board.h"

namespace dolmira {

void ZBadukTable::SetInputMode(ZInputmode M) {
  // Changing the mode clears the flags and, outside housing mode, the capture counts.
  FInputMode = M;
  ClearFlags();
  const bool pointing = M == modeGame || M == modeEdit || M == modeHousing;
  SetCursor(pointing ? platform::Cursor::HandPoint : platform::Cursor::Default);
  if (M != modeHousing) {
    FCapturedBlack = 0;
    FCapturedWhite = 0;
  }
  Invalidate();
}

void ZBadukTable::LeftButtonDown(int X, int Y, int Keys) {
  // In view mode a left click acts on press; in every other mode it acts on release.
  if (FInputMode == modeView) BoardClick(X, Y, Keys, stBlack);
}

void ZBadukTable::LeftButtonUp(int X, int Y, int Keys) {
  if (FInputMode != modeView) BoardClick(X, Y, Keys, stBlack);
}

void ZBadukTable::RightButtonDown(int X, int Y, int Keys) {
  if (FInputMode != modeView) {
    BoardClick(X, Y, Keys, stWhite);
  } else if (!FHasPopupMenu) {
    // A right press steps one move back in view mode, but only while the board has no popup menu.
    SetOrderNo(FOrderNo - 1);
  }
}

void ZBadukTable::MouseMove(int X, int Y, int /*Keys*/) {
  if (FInputMode != modeGame && FInputMode != modeEdit) return;
  // In game mode the hover frame is skipped when FMyStoneType equals FCurrStoneType, which is
  // exactly when GameClick refuses a move.
  if (FInputMode == modeGame && FMyStoneType == FCurrStoneType) return;
  int CX = 0, CY = 0;
  if (PointToCell(X, Y, CX, CY)) SetHoverCell(CX, CY);
}

int ZBadukTable::ViewPositionAt(int pixel, int origin) const {
  // Division truncates toward zero, so up to one cell before the first still gives 1.
  const std::int64_t p = (std::int64_t{pixel} - origin) / FCellSize + 1;
  return static_cast<int>(std::clamp<std::int64_t>(p, -1, 1000));
}

bool ZBadukTable::PointToCell(int X, int Y, int& CX, int& CY) const {
  EnsureLayout();
  // With no cell size laid out nothing can be hit, and this check also avoids dividing by zero.
  if (FCellSize <= 0) return false;
  const int PX = ViewPositionAt(X, FOriginX);
  const int PY = ViewPositionAt(Y, FOriginY);
  const auto within = [](int p, int low, int high) {
    return p >= 0 && p <= 255 && p >= low && p <= high;
  };
  if (!within(PX, FViewRect.Left, FViewRect.Right) || !within(PY, FViewRect.Top, FViewRect.Bottom))
    return false;
  // Positions past the board size all map to kGridSize.
  CX = PX > FBoardSize ? kGridSize : PX;
  CY = PY > FBoardSize ? kGridSize : PY;
  return true;
}

void ZBadukTable::BoardClick(int X, int Y, int Keys, stType Typ) {
  // Clearing the error first means FLastError afterwards reflects only this click.
  SetBadukError(erNone);
  int CX = 0, CY = 0;
  if (!PointToCell(X, Y, CX, CY)) return;
  ZBadukStone* cell = Cell(CX, CY);
  if (!cell) return;
  // A ruler cell is never a place for a stone: not even the corner, which holds no label.
  const bool Empty = cell->StoneType() == stNone && OnBoard(CX, CY);
  switch (FInputMode) {
    case modeGame:
      GameClick(*cell, Empty, Keys);
      break;
    case modeEdit:
      EditClick(*cell, Empty, Keys, Typ);
      break;
    case modeView:
      SetOrderNo(FOrderNo + 1);
      SetHoverCell(CX, CY);
      if (FOnClickStone) FOnClickStone(*this, CX, CY, Keys, Typ);
      break;
    case modeHousing:
    case modeQuiz:
      // Housing and quiz modes report the stone already on the cell rather than the button's
      // colour.
      if (FOnClickStone) FOnClickStone(*this, CX, CY, Keys, cell->StoneType());
      break;
  }
}

void ZBadukTable::GameClick(ZBadukStone& cell, bool Empty, int Keys) {
  if (!Empty) return;
  // A move is allowed when FCurrStoneType is the other colour, or when it is stNone and this side
  // is the starting colour.
  const bool myTurn = (FCurrStoneType == stBlack && FMyStoneType == stWhite) ||
                      (FCurrStoneType == stWhite && FMyStoneType == stBlack) ||
                      (FCurrStoneType == stNone && FMyStoneType == FStartStoneType);
  if (!myTurn) return;
  PutStone(cell.PosX(), cell.PosY(), true, 0);
  // PutStone sets FLastError when it refuses a move for suicide or ko; only an accepted move is
  // reported.
  if (FLastError == erNone && FOnClickStone) {
    FOnClickStone(*this, cell.PosX(), cell.PosY(), Keys, FCurrStoneType);
  }
}

void ZBadukTable::EditClick(ZBadukStone& cell, bool Empty, int Keys, stType Typ) {
  const int CX = cell.PosX(), CY = cell.PosY();
  // While the shown position is behind the last move, a click only jumps to the last move.
  if (FOrderNum > FOrderNo) {
    SetOrderNo(FOrderNum);
    return;
  }
  if (FOnClickStone) FOnClickStone(*this, CX, CY, Keys, Typ);
  const bool shift = (Keys & kKeyShift) != 0;
  // With static input or Ctrl held, an empty point gets a preset stone. Shift reports the point at
  // once; otherwise a preset stone goes through the stone editor first.
  if (FInputStatic || (Keys & kKeyControl) != 0) {
    if (Empty) {
      cell.SetStoneType(Typ);
      cell.SetPreset(true);
    }
    if (shift) {
      if (FOnPutStone) FOnPutStone(*this, CX, CY, cell.StoneType());
    } else if (cell.Preset()) {
      EditStoneThenReport(cell);
    }
    return;
  }
  // Shift on a preset stone removes it.
  if (shift && !Empty && cell.Preset()) {
    cell.SetStoneType(stNone);
    if (FOnPutStone) FOnPutStone(*this, CX, CY, stNone);
    return;
  }
  // A normal move is made only with no keys held or with just kKeyLeft.
  if (Empty && (Keys == 0 || Keys == kKeyLeft)) PutStone(CX, CY, true, 0);
}

void ZBadukTable::EditStoneThenReport(ZBadukStone& cell) {
  // The dialog may close after the board is gone; then there is nobody left to tell.
  auto done = [this, alive = std::weak_ptr<bool>(FAlive), &cell] {
    if (alive.expired()) return;
    if (FOnPutStone) FOnPutStone(*this, cell.PosX(), cell.PosY(), cell.StoneType());
  };
  if (FStoneEditor) {
    // The editor may call `done` later, after its dialog closes.
    FStoneEditor(cell, std::move(done));
  } else {
    done();
  }
}

void ZBadukTable::SetHoverCell(int CX, int CY) {
  if (CX == FHoverX && CY == FHoverY) return;
  // Coordinates of 0 mean that no cell is framed, so there is no old frame to clear.
  if (FHoverX > 0 && FHoverY > 0) {
    if (ZBadukStone* old = Cell(FHoverX, FHoverY)) old->Redraw(false);
  }
  if (ZBadukStone* cell = Cell(CX, CY)) cell->Redraw(true);
  FHoverX = CX;
  FHoverY = CY;
}

}  // namespace dolmira

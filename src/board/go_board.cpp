/*
 * Builds the 20x20 cell grid, resets the board and runs the game clock, error reporting and held
 * cell drawing. The constructor ties each cell to the table and labels the ruler, then resets and
 * starts a one-second timer. ResetBoard unwinds the move list from its end before wiping the
 * playable cells and counters. DrawCell draws through the painter, or queues the cell while
 * updates are held.
 */
#include "board/go_board.h"

#include <algorithm>
#include <string>

#include "platform/platform.h"

namespace dolmira {

ZBadukTable::ZBadukTable() {
  FBoardSize = 19;
  // Room for one pointer per cell, so lists of up to 400 cells grow without reallocating.
  FFlagged.reserve(FStones.size());
  FMarked.reserve(FStones.size());
  for (int x = 1; x <= kGridSize; ++x) {
    for (int y = 1; y <= kGridSize; ++y) {
      ZBadukStone& cell = *Cell(x, y);
      cell.FTable = this;
      cell.FPosX = x;
      cell.FPosY = y;
    }
  }
  // Column and row 20 are the ruler: x 1..19 get the letters A to S, y 1..19 the numbers 1 to 19.
  for (int x = 1; x <= 19; ++x)
    Cell(x, kGridSize)->SetStoneChar(std::string(1, char('A' + x - 1)));
  for (int y = 1; y <= 19; ++y)
    Cell(kGridSize, y)->SetStoneChar(std::to_string(y));
  ResetBoard();
  SetSize(300, 300);
  FClock = platform::CurrentPlatform().CreateTimer();
  FClock->SetInterval(1000);
  FClock->SetOnTimer([this] { ClockTick(); });
  FClock->SetEnabled(true);
  FSoundEnabled = true;
  SetShowOrderNo(true);
  SetShowStone(true);
  FShowImageTable = FShowImageStone = FShowImageBack = FShowMarkingNo = true;
}

ZBadukTable::~ZBadukTable() {
  // Set first so ResetBoard skips SetOrderNo; the painter goes before the cells are cleared, so
  // any DrawCell during the clearing returns at once.
  FDestroying = true;
  FPainter.reset();
  ResetBoard();
}

ZBadukStone* ZBadukTable::Cell(int x, int y) {
  if (x < 1 || y < 1 || x > kGridSize || y > kGridSize) return nullptr;
  // Column-major: Cell(2,3) is index 1*20+2 = 22, and Cell(20,20) is the last, 399.
  return &FStones[(x - 1) * kGridSize + (y - 1)];
}

const ZBadukStone* ZBadukTable::Cell(int x, int y) const {
  return const_cast<ZBadukTable*>(this)->Cell(x, y);
}

bool ZBadukTable::OnBoard(int x, int y) const {
  return x >= 1 && y >= 1 && x <= FBoardSize && y <= FBoardSize;
}

ZBadukStone* ZBadukTable::StoneAt(int X, int Y) {
  // Unlike Cell, this is bounded by BoardSize: on a 9-line board StoneAt(10,1) is nullptr though
  // Cell(10,1) exists.
  return OnBoard(X, Y) ? Cell(X, Y) : nullptr;
}

void ZBadukTable::ResetBoard() {
  while (!FMoves.empty()) {
    const ZBadukMove& entry = FMoves.back();
    // Pass entries sit at (0,0) and have no cell to empty.
    if (entry.X >= 1 && entry.X <= 19 && entry.Y >= 1 && entry.Y <= 19) {
      Cell(entry.X, entry.Y)->SetStoneType(stNone);
    }
    DropLastMove();
  }
  FMovesOrdered = true;
  // Every board is cleared, placed in a window or not: a board that only exists in memory would
  // otherwise show the stones of the record it held before.
  for (int x = 1; x <= 19; ++x) {
    // The loops stop at 19, so the ruler labels in row and column 20 survive.
    for (int y = 1; y <= 19; ++y) {
      ZBadukStone& cell = *Cell(x, y);
      cell.SetStoneType(stNone);
      cell.SetStoneMark(false);
    }
  }
  SetShownMarks({});
  FStartOrderNo = 1;
  FStartStoneType = stBlack;
  SetViewRect({0, 0, 0, 0});
  if (!FDestroying) SetOrderNo(0);
  SetBadukError(erNone);
  FKoOrderNo = FKoX = FKoY = 0;
  FCurrStoneType = stNone;
  FOrderNum = 0;
  FRecordEmpty = true;
  FMarkingNo = 0;
  FTimeBlack = FTimeWhite = 0;
  FDeadBlack = FDeadWhite = 0;
  FCapturedBlack = FCapturedWhite = 0;
  FMoveSeconds = 0;
  FReplaceList.clear();
  FRefusedMoves.clear();
}

void ZBadukTable::SetBadukError(ZBadukError Error) {
  FLastError = Error;
  if (Error != erNone && FOnBadukError) FOnBadukError(*this, Error);
}

void ZBadukTable::SetBoardSize(int v) {
  // Example: 9 stays 9, while 1 or 25 gives 19.
  FBoardSize = v >= kMinBoardSize && v <= kMaxBoardSize ? v : kMaxBoardSize;
  NormalizeViewRect();
  Resized();
}

void ZBadukTable::SetRecordTime(bool v) {
  FRecordTime = v;
  FClock->SetEnabled(v);
}

void ZBadukTable::ClockTick() {
  ++FMoveSeconds;
  // FCurrStoneType is the colour of the last move, so the opponent's time runs; before any move
  // the starting colour's time runs.
  switch (FCurrStoneType) {
    case stBlack:
      ++FTimeWhite;
      break;
    case stWhite:
      ++FTimeBlack;
      break;
    case stNone:
      if (FStartStoneType == stBlack) ++FTimeBlack;
      if (FStartStoneType == stWhite) ++FTimeWhite;
      break;
    default:
      break;
  }
  if (FOnTimeTick) FOnTimeTick(*this);
}

void ZBadukTable::SetShowOrderNo(bool v) {
  FShowOrderNo = v;
  Invalidate();
}

void ZBadukTable::SetShowStone(bool v) {
  FShowStone = v;
  Invalidate();
}

void ZBadukTable::SetPainter(std::unique_ptr<ZTablePainter> painter) {
  FPainter = std::move(painter);
}

void ZBadukTable::DrawCell(ZBadukStone& cell, bool Highlight) {
  if (!HasParent() || !FPainter) return;
  // While held, the latest highlight wins and FDrawNoted keeps each cell queued once in FDrawDue.
  if (Updating()) {
    cell.FDrawHighlight = Highlight;
    if (!cell.FDrawNoted) {
      cell.FDrawNoted = true;
      FDrawDue.push_back(&cell);
    }
    return;
  }
  if (FCellSize <= 0) return;
  FPainter->DrawCell(cell, Highlight);
}

void ZBadukTable::Paint() {
  // The painter reads the layout, so a layout that was put off is done first.
  EnsureLayout();
  if (FPainter) FPainter->Paint();
}

void ZBadukTable::NoteFlagged(ZBadukStone& cell) {
  cell.FFlagListed = true;
  FFlagged.push_back(&cell);
}

void ZBadukTable::FireChangeOrderNo() {
  if (FOnChangeOrderNo) FOnChangeOrderNo(*this);
}

void ZBadukTable::FireChangeOrderNum() {
  if (FOnChangeOrderNum) FOnChangeOrderNum(*this);
}

}  // namespace dolmira

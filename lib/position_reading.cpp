/*
 * Converts between the core table's codes and the library's public values: stone colours and
 * shapes both ways, a whole position read point by point, and the move list. The table's texts are
 * CP949 and are returned as UTF-8.
 */
#include "position_reading.h"

#include "text/codec.h"

namespace dolmira::library {

Stone StoneOf(stType type) {
  // Any code other than black or white becomes None.
  return type == stBlack ? Stone::Black : type == stWhite ? Stone::White : Stone::None;
}

stType StoneTypeOf(Stone stone) {
  return stone == Stone::Black ? stBlack : stone == Stone::White ? stWhite : stNone;
}

Mark MarkOf(shShape shape) {
  switch (shape) {
    case shCircle:
      return Mark::Circle;
    case shTriangle:
      return Mark::Triangle;
    case shCross:
      return Mark::Cross;
    case shPlus:
      return Mark::Plus;
    // The core's rectangle shape is the library's Square.
    case shRect:
      return Mark::Square;
    case shNone:
      break;
  }
  return Mark::None;
}

shShape ShapeOf(Mark mark) {
  switch (mark) {
    case Mark::Circle:
      return shCircle;
    case Mark::Triangle:
      return shTriangle;
    case Mark::Cross:
      return shCross;
    case Mark::Plus:
      return shPlus;
    case Mark::Square:
      return shRect;
    case Mark::None:
      break;
  }
  return shNone;
}

Position ReadPosition(ZBadukTable& table) {
  Position position;
  const int size = table.BoardSize();
  position.boardSize = size;
  // This uses OrderNo, the move shown, not the last move held.
  position.moveNumber = table.OrderNo();
  position.blackStonesCaptured = table.DeadBlack();
  position.whiteStonesCaptured = table.DeadWhite();
  const platform::Rect& view = table.ViewRect();
  // Right and bottom are clamped to the board. A 1..19 view on 13 lines becomes 1..13.
  position.view = {view.Left, view.Top, std::min(view.Right, size), std::min(view.Bottom, size)};
  // A null from GetMoveStone leaves lastMove empty.
  if (const ZBadukStone* marked = table.GetMoveStone(table.MarkingNo())) {
    position.lastMove = Point{marked->PosX(), marked->PosY()};
  }
  position.points.resize(static_cast<std::size_t>(size) * size);
  for (int y = 1; y <= size; ++y) {
    for (int x = 1; x <= size; ++x) {
      const ZBadukStone& cell = *table.Cell(x, y);
      // This is the same row-major index Position::at uses.
      PointState& point = position.points[static_cast<std::size_t>(y - 1) * size + (x - 1)];
      point.stone = StoneOf(cell.StoneType());
      point.number = cell.StoneOrderNo();
      point.numbered = cell.Numbered();
      point.mark = MarkOf(cell.StoneShape());
      point.label = text::Cp949ToUtf8(cell.StoneChar());
      // Node marks and labels are filled only where the table shows one; otherwise they stay None
      // and empty.
      if (const ZPointMark* shown = table.ShownMarkAt(x, y)) {
        point.nodeMark = MarkOf(shown->Shape);
        point.nodeLabel = text::Cp949ToUtf8(shown->Label);
      }
    }
  }
  return position;
}

std::vector<Move> ReadMoves(const ZBadukTable& table) {
  std::vector<Move> moves;
  Stone previous = Stone::None;
  for (const ZBadukMove& entry : table.Moves()) {
    // Only mkStone entries become moves. All other kinds are skipped.
    if (entry.Kind != mkStone) continue;
    Move move;
    move.number = entry.Number;
    move.color = StoneOf(entry.Color);
    // A pass entry keeps no colour: it is the turn of the colour after the move before.
    if (move.color == Stone::None) {
      // A pass after Black is White's. A pass as the very first entry takes the start colour.
      move.color = previous == Stone::Black   ? Stone::White
                   : previous == Stone::White ? Stone::Black
                                              : StoneOf(table.StartStoneType());
    }
    // A point is set only when both coordinates are positive, so the (0, 0) pass has none.
    if (entry.X > 0 && entry.Y > 0) move.point = Point{entry.X, entry.Y};
    previous = move.color;
    moves.push_back(move);
  }
  return moves;
}

}  // namespace dolmira::library

/*
 * Fills a BoardSummary from the board's move counters, the stone of the move shown and its capture
 * counts.
 */
#include "control/board_summary.h"

namespace dolmira::control {

BoardSummary SummarizeBoard(ZBadukTable& table) {
  BoardSummary summary;
  summary.moveShown = table.OrderNo();
  summary.moveCount = table.OrderNum();
  // Any stone that is not white is reported as Black.
  if (const ZBadukStone* stone = table.GetMoveStone(table.OrderNo())) {
    summary.colour =
        stone->StoneType() == stWhite ? BoardSummary::Colour::White : BoardSummary::Colour::Black;
    summary.x = stone->PosX();
    summary.y = stone->PosY();
  }
  // DeadWhite counts white stones taken off, so they are Black's captures.
  summary.capturesByBlack = table.DeadWhite();
  summary.capturesByWhite = table.DeadBlack();
  summary.boardSize = table.BoardSize();
  return summary;
}

}  // namespace dolmira::control

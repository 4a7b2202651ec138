// The board's accessible name: the move shown, its colour and point, where the node shown of a
// game tree has more than one child the variation the line goes on through, and the captures,
// in the page's language (Korean or English).
const COLUMN_LETTERS = 'ABCDEFGHJKLMNOPQRST';

export function describeBoard(board, korean) {
  const point = board.x > 0 && board.y > 0 && board.x <= board.boardSize && board.y <= board.boardSize
    ? `${COLUMN_LETTERS[board.x - 1]}${board.boardSize - board.y + 1}` : '';
  const blackCaptures = board.deadWhite;
  const whiteCaptures = board.deadBlack;
  const count = board.variationCount || 0;
  const chosen = board.variation || 0;
  if (korean) {
    const colour = board.stone === 'W' ? '백' : '흑';
    const move = board.orderNo > 0 && point
      ? `${board.orderNo}수 / 총 ${board.orderNum}수, ${colour} ${point}`
      : `${Math.max(board.orderNo, 0)}수 / 총 ${board.orderNum}수`;
    const variation = count < 2 ? '' : chosen ? `, 변화도 ${count}개 중 ${chosen}번째` : `, 변화도 ${count}개`;
    return `${move}${variation}, 따낸 돌 흑 ${blackCaptures} 백 ${whiteCaptures}`;
  }
  const colour = board.stone === 'W' ? 'White' : 'Black';
  const move = board.orderNo > 0 && point
    ? `Move ${board.orderNo} of ${board.orderNum}, ${colour} ${point}`
    : `Move ${Math.max(board.orderNo, 0)} of ${board.orderNum}`;
  const variation = count < 2 ? '' : chosen ? `, variation ${chosen} of ${count}` : `, ${count} variations`;
  return `${move}${variation}, captures Black ${blackCaptures} White ${whiteCaptures}`;
}

// The board's accessible name: the move shown, its colour and point, and the captures, in the
// page's language (Korean or English).
const COLUMN_LETTERS = 'ABCDEFGHJKLMNOPQRST';

export function pageIsKorean(element) {
  const scope = element.closest('[lang]');
  const language = (scope && scope.lang) || document.documentElement.lang || navigator.language;
  return /^ko\b/i.test(language || '');
}

export function describeBoard(board, korean) {
  const point = board.x > 0 && board.y > 0 && board.x <= board.boardSize && board.y <= board.boardSize
    ? `${COLUMN_LETTERS[board.x - 1]}${board.boardSize - board.y + 1}` : '';
  const blackCaptures = board.deadWhite;
  const whiteCaptures = board.deadBlack;
  if (korean) {
    const colour = board.stone === 'W' ? '백' : '흑';
    const move = board.orderNo > 0 && point
      ? `${board.orderNo}수 / 총 ${board.orderNum}수, ${colour} ${point}`
      : `${Math.max(board.orderNo, 0)}수 / 총 ${board.orderNum}수`;
    return `${move}, 따낸 돌 흑 ${blackCaptures} 백 ${whiteCaptures}`;
  }
  const colour = board.stone === 'W' ? 'White' : 'Black';
  const move = board.orderNo > 0 && point
    ? `Move ${board.orderNo} of ${board.orderNum}, ${colour} ${point}`
    : `Move ${Math.max(board.orderNo, 0)} of ${board.orderNum}`;
  return `${move}, captures Black ${blackCaptures} White ${whiteCaptures}`;
}

// Boards of the caller's, played on under the rules.
#include "dolmira/board.h"

#include "board/move_limit_error.h"
#include "formats/record_text.h"
#include "game_impl.h"
#include "position_reading.h"
#include "table_host.h"
#include "text/codec.h"

namespace dolmira {
namespace {

// Plays the next move with the rules on; a move numbered beyond what the move list holds is an
// Error of its own kind, with the board unchanged.
void PutStoneWithinLimit(ZBadukTable& table, int x, int y) {
  try {
    table.PutStone(x, y, true, 0);
  } catch (const ZMoveLimitError& error) {
    throw Error(ErrorKind::MoveLimit, error.what());
  }
}

}  // namespace

// A board owns only its table host. Each method that changes the table keeps the result of
// host.Use() alive for as long as it calls the table.
struct Board::Impl {
  library::TableHost host;
};

Board::Board(int size) : impl_(std::make_unique<Impl>()) {
  // The size is checked against the table's own limits before anything is set up, so a bad size
  // throws without a Use.
  if (size < ZBadukTable::kMinBoardSize || size > ZBadukTable::kMaxBoardSize) {
    throw Error(ErrorKind::InvalidArgument,
                "a board has 2 to 19 lines, not " + std::to_string(size));
  }
  const auto installs = impl_->host.Use();
  impl_->host.Table().SetBoardSize(size);
}

Board::Board(const Game& game, int move) : impl_(std::make_unique<Impl>()) {
  // The accepted range runs from one below the first move (the position before any move) to the
  // last move. With moves 1 to 120, that is 0 to 120.
  if (move < game.firstMove() - 1 || move > game.lastMove()) {
    throw Error(ErrorKind::InvalidArgument, "the game has no move " + std::to_string(move));
  }
  // The game reaches this board only through its BDW record text, loaded into this board's own
  // table.
  const std::string record = game.toBytes(Format::Bdw);
  const auto installs = impl_->host.Use();
  ZBadukTable& table = impl_->host.Table();
  table.SetBoardSize(game.boardSize());
  SetRecordText(table, record);
  table.SetSoundEnabled(false);
  // This shows the record's last move. When `move` is earlier, the line below sets the last move
  // back to it, with the same call undo uses, so play goes on from there.
  table.SetOrderNo(table.OrderNum());
  if (move < table.OrderNum()) table.SetOrderNum(move);
}

Board::~Board() = default;
Board::Board(Board&&) noexcept = default;
Board& Board::operator=(Board&&) noexcept = default;

PlayResult Board::play(Point point) {
  ZBadukTable& table = impl_->host.Table();
  // Off-board and occupied points are answered from reads alone, before any Use or change to the
  // table.
  if (point.x < 1 || point.y < 1 || point.x > table.BoardSize() || point.y > table.BoardSize()) {
    return PlayResult::OffBoard;
  }
  if (table.Cell(point.x, point.y)->StoneType() != stNone) return PlayResult::Occupied;
  const auto installs = impl_->host.Use();
  // The error is cleared first so that LastError reports only this move. If it is still erNone
  // afterwards, the stone was played.
  table.SetBadukError(erNone);
  PutStoneWithinLimit(table, point.x, point.y);
  switch (table.LastError()) {
    case erKo:
      return PlayResult::Ko;
    case erSuicide:
      return PlayResult::Suicide;
    case erNone:
      break;
  }
  return PlayResult::Played;
}

void Board::pass() {
  const auto installs = impl_->host.Use();
  ZBadukTable& table = impl_->host.Table();
  table.SetBadukError(erNone);
  // Coordinates (0, 0) are the pass, which ReadMoves reads back as a move with no point.
  PutStoneWithinLimit(table, 0, 0);
}

bool Board::undo() {
  ZBadukTable& table = impl_->host.Table();
  // There is nothing to undo when no moves are held or the last move is already before the first.
  // With a start of 1, one undo takes OrderNum from 1 to 0, and the next undo returns false.
  if (table.Moves().empty() || table.OrderNum() < table.StartOrderNo()) return false;
  const auto installs = impl_->host.Use();
  table.SetOrderNum(table.OrderNum() - 1);
  return true;
}

Stone Board::toPlay() const {
  const ZBadukTable& table = impl_->host.Table();
  // CurrStoneType is the colour of the last move, so the other colour plays next. With no such
  // move, the start colour plays.
  switch (table.CurrStoneType()) {
    case stBlack:
      return Stone::White;
    case stWhite:
      return Stone::Black;
    default:
      return library::StoneOf(table.StartStoneType());
  }
}

int Board::moveNumber() const {
  const ZBadukTable& table = impl_->host.Table();
  // This is clamped so the answer is never below 0, even when the table's count is.
  return std::max(table.OrderNum(), 0);
}

std::vector<Move> Board::moves() const {
  return library::ReadMoves(impl_->host.Table());
}

Position Board::position() const {
  const auto installs = impl_->host.Use();
  return library::ReadPosition(impl_->host.Table());
}

std::string Board::recordText() const {
  const auto installs = impl_->host.Use();
  return text::Cp949ToUtf8(GetRecordText(impl_->host.Table()));
}

}  // namespace dolmira

#pragma once

#include <memory>
#include <vector>

#include "dolmira/export.h"
#include "dolmira/game.h"
#include "dolmira/types.h"

namespace dolmira {

// What became of a move played on a Board.
enum class PlayResult {
  Played,    // the stone stands, and captured what it took
  Occupied,  // a stone already stands on the point; nothing changed
  Suicide,   // the stone would have no liberty; it was taken back
  Ko,        // the stone would retake a ko at once; it was taken back
  OffBoard,  // the point lies outside the board; nothing changed
};

// A board to play on under the rules of Go: captures, and no suicide or immediate ko retake.
// Black moves first unless the game it starts from says otherwise. One thread at a time may use
// a Board; separate boards may be used on separate threads at once.
class DOLMIRA_API Board {
 public:
  // An empty board of `size` lines. Throws Error (InvalidArgument) unless 2 <= size <= 19.
  explicit Board(int size = 19);
  // The board of `game` with its moves up to `move`, to play on from there. Throws Error
  // (InvalidArgument) outside game.firstMove() - 1 .. game.lastMove().
  Board(const Game& game, int move);
  ~Board();
  Board(Board&&) noexcept;
  Board& operator=(Board&&) noexcept;
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Plays the next move at `point` in the colour whose turn it is. Throws Error (MoveLimit)
  // for a move numbered beyond 32767.
  PlayResult play(Point point);
  // Passes the turn. Throws Error (MoveLimit) as play does.
  void pass();
  // Takes the last move back (captured stones return); false when there is none.
  bool undo();

  // The colour of the next move.
  Stone toPlay() const;
  // The number of the last move played; 0 before the first.
  int moveNumber() const;
  // Every move played so far, passes included.
  std::vector<Move> moves() const;
  // The position now.
  Position position() const;
  // The record text of the moves so far, UTF-8.
  std::string recordText() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dolmira

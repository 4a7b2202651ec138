#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dolmira/error.h"
#include "dolmira/export.h"
#include "dolmira/format.h"
#include "dolmira/types.h"

namespace dolmira {

// A game record: its moves, set-up points, facts and the notes its reader left, with a current
// move to step through. One thread at a time may use a Game; separate games may be used on
// separate threads at once.
class DOLMIRA_API Game {
 public:
  // An empty record on a 19 x 19 board.
  Game();
  ~Game();
  Game(Game&&) noexcept;
  Game& operator=(Game&&) noexcept;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Reads the record file at `path` (a UTF-8 file name) in the format its extension names.
  // Throws Error: FileNotFound, FileTooLarge (over 64 MB), UnknownFormat (an extension no reader
  // takes), BadRecord (bytes that are no record of the format), BoardTooLarge, MoveLimit.
  static Game fromFile(const std::string& path);
  // The same, read as `format` whatever the file's name.
  static Game fromFile(const std::string& path, Format format);
  // Reads a record from bytes in memory, as a file of `format` holds them. Throws Error as
  // fromFile does, but never FileNotFound.
  static Game fromBytes(std::string_view bytes, Format format);
  // Reads a record text ("P=B,1;V=1,1,19,19;O1=B,16,4;..."), UTF-8; line breaks between records
  // are allowed. Throws Error: BadRecord (a non-empty text without a single record), MoveLimit.
  static Game fromRecordText(std::string_view text);

  // The game's facts (UTF-8); all empty for formats that carry none.
  const GameInfo& info() const;
  // Replaces the facts the SGF writer writes.
  void setInfo(const GameInfo& info);
  // What the reader skipped or refused: moves onto taken points and moves the rules refused
  // (ko, suicide) by move number, then the records of a record text it did not know.
  const std::vector<Note>& notes() const;

  // Lines of the board, 2 to 19.
  int boardSize() const;
  // The number of the first move (usually 1; a diagram of a later part starts later).
  int firstMove() const;
  // The number of the last move; firstMove() - 1 when the record has none.
  int lastMove() const;
  // Every move from the first to the last, passes included.
  std::vector<Move> moves() const;

  // The move shown: firstMove() - 1 (before the first move) to lastMove().
  int current() const;
  // Shows the position after `move`. Throws Error (InvalidArgument) outside
  // firstMove() - 1 .. lastMove().
  void goTo(int move);
  // One move forward or back; false, changing nothing, at the end or the start.
  bool next();
  bool previous();
  // The position before the first move, and after the last one.
  void first();
  void last();

  // The position after the move shown.
  Position position() const;
  // The position after `move`, leaving the move shown as it is. Throws Error (InvalidArgument)
  // outside firstMove() - 1 .. lastMove().
  Position positionAt(int move) const;

  // The record text of the whole game, UTF-8.
  std::string recordText() const;
  // The bytes of a file of `format`: Bdw (the record text in code page 949) or Sgf (UTF-8, with
  // the facts). Throws Error (UnknownFormat) for any other format.
  std::string toBytes(Format format) const;
  // Writes the game to `path` in the format its extension names (or `format`). Throws Error:
  // UnknownFormat, WriteFailed.
  void save(const std::string& path) const;
  void save(const std::string& path, Format format) const;

 private:
  friend class Board;
  struct Impl;
  explicit Game(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace dolmira

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dolmira/error.h"
#include "dolmira/export.h"
#include "dolmira/format.h"
#include "dolmira/tree.h"
#include "dolmira/types.h"

namespace dolmira {

// A game record: its moves, set-up points, facts and the notes its reader left, with a current
// move to step through. A record read from SGF or MGT also has its game tree, of which the game
// holds one line: the moves, positions and texts of the game are those of the line shown. One
// thread at a time may use a Game; separate games may be used on separate threads at once.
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
  // (ko, suicide) by move number, then the records of a record text it did not know; then the
  // moves of variations refused the same way, each noted once when the line first plays it.
  const std::vector<Note>& notes() const;

  // Lines of the board, 2 to 19.
  int boardSize() const;
  // The number of the first move (usually 1; a diagram of a later part starts later).
  int firstMove() const;
  // The number of the last move; firstMove() - 1 when the record has none.
  int lastMove() const;
  // Every move from the first to the last of the line shown, passes included.
  std::vector<Move> moves() const;

  // The move shown: firstMove() - 1 (before the first move) to lastMove(). With a tree, goTo,
  // next, previous, first and last show the first node of the line that played the move.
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
  // The position after `move`, as goTo(move) would show it, leaving the move and the node shown
  // as they are. Throws Error (InvalidArgument) outside firstMove() - 1 .. lastMove().
  Position positionAt(int move) const;

  // The game tree of an SGF or MGT record, as the file holds it; empty for the other formats and
  // record texts.
  const Tree& tree() const;
  // The nodes of the line shown, from the root to the end of the line: the first children,
  // unless a variation was chosen on the way. Empty without a tree.
  std::vector<NodeId> line() const;
  // The index in line() of the node shown (0 without a tree).
  std::size_t linePosition() const;
  // The node shown, line()[linePosition()]; empty without a tree. A game read from a file shows
  // the node of its last move.
  std::optional<NodeId> node() const;

  // The node shown's comment (C) and name (N), UTF-8; empty when it has none or without a tree.
  std::string comment() const;
  std::string nodeName() const;
  // What the node shown says of its move and of the position.
  Annotation annotation() const;
  // The marks and labels of the node shown, one per point in row order (the last that names a
  // point decides it). position() draws those of the nodes after the root as nodeMark and
  // nodeLabel; the root's stand on the points as mark and label.
  std::vector<NodeMark> marks() const;
  // The children of the node shown, in order. Where there are two or more, position() letters
  // the point of each child's move as its nodeLabel: A for the first, B for the second, and so
  // on (a pass or a child without a move gets no letter).
  std::vector<Variation> variations() const;

  // One node forward along the line, or back to the parent of the node shown; false, changing
  // nothing, at the end of the line, at the root and without a tree. Unlike next() and
  // previous() these stop at nodes that play no move.
  bool forward();
  bool back();
  // Makes the line go on through child `index` (0 the first) of the node shown and shows that
  // child; false, changing nothing, when the node has no such child. The line then follows the
  // first children after it; the moves, positions and written record text are the new line's.
  // False too when the child's move would be numbered beyond 32767: the line then ends at the
  // node shown.
  bool selectVariation(std::size_t index);
  // Shows `node`, making the line pass through it. False when the line ends before it, because
  // a move on the way would be numbered beyond 32767: the line then ends at the last node it
  // holds, which is shown. Throws Error (InvalidArgument) for a node the tree does not have.
  bool showNode(NodeId node);

  // The record text of the line shown, UTF-8.
  std::string recordText() const;
  // The bytes of a file of `format`: Bdw (the record text in code page 949) or Sgf (UTF-8, with
  // the facts). A game with a tree writes the whole tree to SGF, every node and property, with
  // the facts setInfo changed in its root and without the moves its reader refused on taken
  // points; a game without one writes the line of its moves. Throws Error (UnknownFormat) for
  // any other format.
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

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/go_board.h"
#include "formats/game_facts.h"
#include "formats/game_tree.h"
#include "formats/handicap_points.h"
#include "formats/read_note.h"
#include "text/charsets.h"

namespace dolmira {

// A game as the readers of the Go servers' record files (GIB, NGF, UGF) read it, before it
// reaches the board: one line of moves, with the facts and comments already in UTF-8.
struct ServerMove {
  stType color = stBlack;
  BoardPoint point;  // on the board
  int number = 0;    // the move's number in the file
};

struct ServerGame {
  int size = 19;
  GameFacts facts;
  std::vector<BoardPoint> setUp;  // black stones before the first move (the handicap)
  std::vector<ServerMove> moves;
  // Comments in UTF-8 by node: 0 the root, n the node of moves[n - 1]; in node order.
  std::vector<std::pair<std::size_t, std::string>> comments;
  std::vector<ReadNote> notes;
};

// What reading a server's record file gave besides the board.
struct ServerReading {
  bool record = false;  // the bytes held a record of the format
  GameFacts facts;
  std::string info;  // the info text of the facts, in UTF-8
  // A record with comments as a game tree: the root with the facts and the set-up, then one
  // node per move. Empty for a record without comments, which the board holds whole.
  GameTree tree;
  std::vector<int> mainLineMoves;  // per node of the tree, the moves the board played through it
  std::vector<ReadNote> notes;
};

// Puts the game on the board (which the caller has reset) and fills `reading`: the board
// size, the set-up stones, then the moves played under the rules (a move on a point that holds
// a stone is refused by the board and kept in its list of refused moves). When the game has
// comments, the tree holds it as an SGF record would: GM, SZ, the facts that are not empty (EV,
// RO, PB, BR, PW, WR, DT, PC, RE, KM, HA, TM), AB and C in the root, then B or W and C per move.
void LoadServerGame(ZBadukTable& table, ServerGame game, ServerReading& reading);

// The text of the record's charset in UTF-8; "?" with a note naming `what` when it does not
// decode in that charset.
std::string DecodedText(std::string_view raw, text::Charset charset, std::string_view what,
                        std::vector<ReadNote>& notes);

// A date as SGF writes it ("2026-12-16") when `text` begins with a year, a month and a day
// (digits separated by anything else, "2026/12/16", "20261216", "2026- 1- 6-..."); else the
// text itself.
std::string SgfDate(std::string_view text);

// `text` as a whole number (decimal digits, a "-" before them for a negative one); nothing for
// anything else.
std::optional<int> WholeNumber(std::string_view text);

// How many lines `text` holds, at most: room to make for its moves.
std::size_t LineCount(std::string_view text);

// The next line of `rest` (without its line break, CR LF, LF or CR), taken off it.
std::string_view TakeLine(std::string_view& rest);

// A point "xy" of two letters, `first` standing for line 1, as a point of the board of `size`;
// nothing when either letter lies off it. `fromBottom` counts the rows from the bottom.
std::optional<BoardPoint> LetterPoint(char column, char row, char first, int size, bool fromBottom);

// A note that the move numbered `number` lies off the board and was left out.
ReadNote OffBoardNote(int number);

// Watches the numbers of a file's moves as they come: the first that does not follow the one
// before is noted (once a file), since moves are read in file order whatever their numbers say.
class MoveOrder {
 public:
  void Next(int number, std::vector<ReadNote>& notes);

 private:
  long long last_ = 0;
  bool any_ = false;
  bool noted_ = false;
};

}  // namespace dolmira

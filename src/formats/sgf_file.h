#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/go_board.h"
#include "formats/game_facts.h"
#include "formats/game_tree.h"

namespace dolmira {

// The root's SZ names a board the board cannot show: above 19 or below 2 lines, rectangular,
// or no number at all. Drawing such a game on a 19 x 19 board would put it in a corner.
class SgfBoardSizeError : public std::runtime_error {
 public:
  explicit SgfBoardSizeError(const std::string& size);
};

// Loads the main line of an SGF or MGT game from the file's bytes onto the board (which the
// caller has reset): SZ sets the board size (2 to 19; "n:n" names a square too; without SZ the
// board keeps its size), AB, AW and AE of the root set up preset cells, then its marks (CR, TR,
// MA, SQ) and labels (LB) are put on them; an MN before the first move numbers that move; then
// every node with a B or W property plays its move in that colour with the rules on (an empty
// value or "tt" is a pass). Returns the info text of the root's game facts and of the number of
// moves the board played along the main line, in UTF-8, the facts exactly as the file has them.
// Throws SgfBoardSizeError, before anything is set up, for any other SZ, and ZeroByteError,
// before anything is read, for a zero byte with more text after it (zero bytes that pad the end
// are read as its end).
std::string LoadSgfBytes(ZBadukTable& table, std::string_view bytes);

// What reading an SGF or MGT file met besides the board: every fact of the root, whether the
// text holds a game tree at all (text without one is no record of the format), and the first
// game tree whole, as ReadSgfGameTree reads it, with the moves the board played along its main
// line: per node of the main line, how many moves it had played through that node. `notes`
// tells each move of the main line the board did not play as the file has it (a point that
// holds a stone, a ko retaken at once, a stone without liberty, a value that names no point,
// a point off the board played as a pass), in the order of the line; `damage` what the tree
// lacks at the end of the text, as SgfTreeDamage words it.
struct SgfReading {
  GameFacts facts;
  bool gameTree = false;
  GameTree tree;
  std::vector<int> mainLineMoves;
  std::vector<std::string> notes;
  std::string damage;
};

// LoadSgfBytes on the record's text as RecordFileText makes it of the bytes (its zero bytes
// already refused); tells `reading` what it met. The board plays the main line as before; the
// tree is read once the board is loaded.
std::string LoadSgfText(ZBadukTable& table, const std::string& text, SgfReading& reading);

}  // namespace dolmira

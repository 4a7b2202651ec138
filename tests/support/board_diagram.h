#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/go_board.h"

namespace dolmira::test {

// The board's points as rows of characters, row 1 first, each row ended by a newline:
// '.' empty, 'X' black, 'O' white, 'c' label, 'i' info, '?' anything else.
std::string BoardDiagram(ZBadukTable& table);

// Puts the stones of a diagram of the same characters ('.', 'X', 'O'; blanks and newlines
// between rows are ignored) onto the board's cells directly, without moves.
void SetUpDiagram(ZBadukTable& table, std::string_view diagram);

// Plays the moves in order with the rules on; each is (column, row).
void PlayMoves(ZBadukTable& table, const std::vector<std::pair<int, int>>& moves);

// Every event of a board as one text per event, in the order they fired.
class EventLog {
 public:
  explicit EventLog(ZBadukTable& table);
  std::vector<std::string> Take();

 private:
  std::vector<std::string> events_;
};

// "B", "W", "-" (none), "P" (pass) and so on: a short name of a stone type for event texts.
std::string TypeName(stType t);

}  // namespace dolmira::test

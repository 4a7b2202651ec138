#pragma once

#include <string>
#include <vector>

#include "board/go_board.h"

namespace dolmira::cli {

// Turns the board into the diagram of moves `first` to `last`, as printed game records show
// them: the position at `last`, stones played before `first` without numbers, and each point
// played on from `first` on showing its first stone of the diagram with that stone's number
// (also when it was taken later). A later move on such a point cannot be shown; it is returned
// as a note "K at J", J being the number the point shows, in the order of the moves.
struct DiagramNote {
  int number = 0;  // K, the move that cannot be shown
  stType color = stNone;
  int at = 0;  // J, the number its point shows
  stType atColor = stNone;
};
std::vector<DiagramNote> ShowDiagram(ZBadukTable& table, int first, int last);

// The notes as one line: "K at J, K at J".
std::string NotesText(const std::vector<DiagramNote>& notes);

}  // namespace dolmira::cli

#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/board_types.h"
#include "game_files.h"

namespace dolmira::samples {

constexpr int kDiagramSize = 19;

// One point of a diagram: a stone with its move number and mark, or a text mark on an empty
// point.
struct DiagramPoint {
  stType type = stNone;    // stBlack, stWhite, or stChar for a text mark
  int number = 0;          // the move number written on a stone; 0 for none
  shShape shape = shNone;  // the mark drawn on a stone
  std::string text;        // the text of a mark (code page 949)
};

// The points of a diagram, indexed [row - 1][column - 1].
using Diagram = std::array<std::array<DiagramPoint, kDiagramSize>, kDiagramSize>;

// The position after the moves 1 to `last`, played under the rules; the stones of the moves
// `first` to `last` carry their numbers.
Diagram DiagramOfMoves(const std::vector<GameMove>& moves, int first, int last);

// The diagram as a .bdt or .b01 file: the header whose signature `longHeader` chooses
// ("%%BADUK21" with its 233-byte block, or "%%BADUK10") and the grid of 361 cells.
std::string BdlDiagram(const Diagram& diagram, bool longHeader);

// The diagram as the EPS page a .bdt converter writes: a PostScript prolog, the grid, then each
// stone as a disc of radius 7.00 (a white one with an inner disc of 6.50) and its number or
// mark as a label. Text marks on empty points have no form there and are left out.
std::string EpsDiagram(const Diagram& diagram, const std::string& title);

}  // namespace dolmira::samples

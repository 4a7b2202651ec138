#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "board/go_board.h"
#include "formats/game_tree.h"

namespace dolmira {

// The move of an SGF node: its colour and point (0, 0 for a pass).
struct NodeMove {
  stType color = stBlack;
  int x = 0;
  int y = 0;

  friend bool operator==(const NodeMove&, const NodeMove&) = default;
};

// The move a B or W value names, given without blanks: "" and "tt" are a pass, two letters a
// to s a point; anything else names no move.
std::optional<NodeMove> ReadNodeMove(stType color, std::string_view value);

// The move of tree node `node`: its first B or W property, read by ReadNodeMove.
std::optional<NodeMove> MoveOfNode(const GameTree& tree, std::size_t node);

// Plays the move on the board with the rules on. The board chooses colours itself, so the start
// colour (first move) or the colour of the move before is set so that its choice is the named
// one. Throws ZMoveLimitError, changing nothing, beyond the last move number.
void PlayNodeMove(ZBadukTable& table, const NodeMove& move);

// How many moves the board has played since its record was empty: a line's count of its moves.
int MovesPlayed(const ZBadukTable& table);

}  // namespace dolmira

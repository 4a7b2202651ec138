#pragma once

#include <cstddef>

#include "dolmira/types.h"
#include "formats/game_tree.h"

namespace dolmira::library {

// The tree a game writes to SGF: `tree` with the facts that differ between `info` and `read`
// (the facts as read) put into its root in place of the properties that stated them (a fact
// made empty is left out). Every other node, property and value is the tree's, in its order:
// a move the board refused is written as the file had it, so that nothing read is lost.
GameTree TreeToWrite(const GameTree& tree, const GameInfo& info, const GameInfo& read);

}  // namespace dolmira::library

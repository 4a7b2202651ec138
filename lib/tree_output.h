#pragma once

#include <cstddef>
#include <span>

#include "dolmira/types.h"
#include "formats/game_tree.h"

namespace dolmira::library {

// The tree a game writes to SGF: `tree` with the facts that differ between `info` and `read`
// (the facts as read) put into its root in place of the properties that stated them (a fact
// made empty is left out), and without the move of each node of `refused`, whose move the reader
// refused. Every other node, property and value is the tree's, in its order.
GameTree TreeToWrite(const GameTree& tree, const GameInfo& info, const GameInfo& read,
                     std::span<const std::size_t> refused);

}  // namespace dolmira::library

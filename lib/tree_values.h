#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board/go_board.h"
#include "dolmira/tree.h"
#include "formats/game_tree.h"
#include "formats/node_properties.h"

namespace dolmira::library {

// A text of the tree as the library gives it: the reader keeps every line break as CR LF, the
// library as LF.
std::string TextOf(std::string_view text);

// The core's game tree as the library's values.
Tree TreeOf(const GameTree& tree);

// A node's annotation in the library's terms.
Annotation AnnotationOf(const NodeAnnotation& annotation);

// Marks of a node as the board keeps them, in the library's terms (labels in UTF-8).
std::vector<NodeMark> NodeMarksOf(const std::vector<ZPointMark>& marks);

// The children of `node`: each one's move and name.
std::vector<Variation> VariationsOf(const GameTree& tree, std::size_t node);

}  // namespace dolmira::library

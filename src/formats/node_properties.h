#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board/go_board.h"
#include "formats/game_tree.h"

namespace dolmira {

// The first value of the node's first property `name` (UTF-8), or "" without one.
std::string NodeText(const GameTree& tree, std::size_t node, std::string_view name);

// A node's comment (C) and name (N), in UTF-8.
inline std::string NodeComment(const GameTree& tree, std::size_t node) {
  return NodeText(tree, node, "C");
}
inline std::string NodeName(const GameTree& tree, std::size_t node) {
  return NodeText(tree, node, "N");
}

// What a node says of its move and of the position: the move is bad (BM), doubtful (DO),
// interesting (IT) or a tesuji (TE); the position is good for black (GB), good for white (GW),
// even (DM) or unclear (UC); the node is a hotspot (HO). Each judgement is the node's first
// property of its kind, and carries its emphasis: 1, or 2 for a strong one; 0 for DO and IT,
// which take none. A value other than 2 counts as 1.
struct NodeAnnotation {
  std::string move;  // BM, DO, IT, TE or empty
  int moveEmphasis = 0;
  std::string position;  // GB, GW, DM, UC or empty
  int positionEmphasis = 0;
  int hotspot = 0;  // HO's emphasis; 0 without HO

  friend bool operator==(const NodeAnnotation&, const NodeAnnotation&) = default;
};
NodeAnnotation AnnotationOfNode(const GameTree& tree, std::size_t node);

// The marks (CR, TR, MA, SQ, each value a point or a rectangle "xy:xy") and labels (LB, each
// value "xy:text") of the node, one entry per point in row order: the last shape and the last
// label naming a point decide it; labels in code page 949. Values that name no point and labels
// without text are left out; points beyond the board are the board's to drop.
std::vector<ZPointMark> MarksOfNode(const GameTree& tree, std::size_t node);

// The variation markers of a node with more than one child: each child's move point labelled A
// for the first child, B for the second, and after Z with two letters (AA, AB, ...). A child
// that passes or plays no move gets none. None for a node with one child or none. The marker of
// child `chosen` (0 the first), the one the line goes on through, is the chosen one.
std::vector<ZPointMark> VariationMarkers(const GameTree& tree, std::size_t node,
                                         std::size_t chosen = GameTree::kNone);

}  // namespace dolmira

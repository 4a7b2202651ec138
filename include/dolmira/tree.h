#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dolmira/export.h"
#include "dolmira/types.h"

namespace dolmira {

// A node of a game tree, by its number: nodes are numbered in the order the file holds them,
// the root 0.
using NodeId = std::size_t;

// One property of a node: its identifier ("B", "C", "LB", or any other the file uses, unknown
// ones included) and its values, in UTF-8 with the file's escapes resolved and each line break
// as LF.
struct Property {
  std::string id;
  std::vector<std::string> values;
  bool operator==(const Property&) const = default;
};

// One node: its properties in the order the file gave them, its parent and its children.
struct DOLMIRA_API TreeNode {
  std::vector<Property> properties;
  std::optional<NodeId> parent;  // empty for the root
  std::vector<NodeId> children;  // in file order; the first continues the line

  // The node's first property `id`, or nullptr.
  const Property* find(std::string_view id) const;
  bool operator==(const TreeNode&) const = default;
};

// A record's game tree as plain values, the way an SGF file holds it. A node's number is
// smaller than its children's, and a node's whole subtree comes before its next sibling.
struct DOLMIRA_API Tree {
  std::vector<TreeNode> nodes;  // nodes[0] is the root; empty for a record without a tree

  bool empty() const { return nodes.empty(); }
  // The main line: the root and, after each node, its first child.
  std::vector<NodeId> mainLine() const;
  bool operator==(const Tree&) const = default;
};

// What a node says of its move.
enum class MoveAnnotation { None, Bad, Doubtful, Interesting, Tesuji };

// What a node says of the position.
enum class PositionAnnotation { None, GoodForBlack, GoodForWhite, Even, Unclear };

// A node's judgements, each with its emphasis: 1, or 2 for a strong one.
struct Annotation {
  MoveAnnotation move = MoveAnnotation::None;
  int moveEmphasis = 0;  // 1 or 2 for Bad and Tesuji; 0 otherwise (Doubtful and Interesting
                         // take none)
  PositionAnnotation position = PositionAnnotation::None;
  int positionEmphasis = 0;  // 1 or 2 with a position judgement, else 0
  int hotspot = 0;           // 1 or 2 for a hotspot, 0 for none
  bool operator==(const Annotation&) const = default;
};

// A mark or a label a node puts on a point.
struct NodeMark {
  Point point;
  Mark mark = Mark::None;  // Circle, Triangle, Cross or Square; None for a label alone
  std::string label;       // UTF-8; drawn in place of the mark when not empty
  bool operator==(const NodeMark&) const = default;
};

// A child of the node shown: a way the line can go on.
struct Variation {
  NodeId node = 0;
  Stone color = Stone::None;   // the colour of its move; None when it plays no move
  std::optional<Point> point;  // the point of its move; empty for a pass or no move
  std::string name;            // its name (N), UTF-8; empty for none
  bool operator==(const Variation&) const = default;
};

}  // namespace dolmira

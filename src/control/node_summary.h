#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "control/board_summary.h"
#include "control/viewer_panel.h"

namespace dolmira::control {

// One child of the node shown, as a face lists the ways on from it: the colour of the child's
// move and its point (1-based, column from the left, row from the top; 0, 0 for a pass), and the
// child's name (N, UTF-8). A child that plays no move has no colour and the point 0, 0.
struct NodeVariation {
  BoardSummary::Colour colour = BoardSummary::Colour::None;
  int x = 0;
  int y = 0;
  std::string name;

  bool operator==(const NodeVariation&) const = default;
};

// The node of the game tree that the panel's board shows, for a face that shows the tree's
// comments and lets the user choose a variation. Without a game line (a record without a tree,
// or one written since by other means) only `tree` is set.
struct NodeSummary {
  bool tree = false;     // the panel keeps the line of a game tree
  std::size_t node = 0;  // the node shown's number in the tree (the root 0)
  int moveShown = 0;     // the board's move number at the node (OrderNo)
  std::string name;      // N, UTF-8
  std::string comment;   // C, UTF-8, line breaks as the record has them
  // One entry per child of the node, the first child (the main line) first.
  std::vector<NodeVariation> variations;
  // The child the line goes on through (0 the first); -1 where the line ends at the node.
  int chosen = -1;

  bool operator==(const NodeSummary&) const = default;
};

// The summary of the node the panel shows now.
NodeSummary SummarizeNode(TFrmVanteo& panel);

// Whether any node of the panel's tree holds a comment; false without a line. It walks the whole
// tree: a face asks once per record.
bool TreeHasComments(TFrmVanteo& panel);

// Makes the panel's line go on through child `child` (0 the first) of the node shown and shows
// that child; false, changing nothing, without a line or such a child.
bool SelectVariation(TFrmVanteo& panel, std::size_t child);

// A press of the left button at pixel (x, y) of the panel's board: in view mode, on a variation
// marker of the node shown, it shows that marker's child (the first child that plays on the
// point) and returns true. Anywhere else it changes nothing and returns false, and the board
// takes the press as it takes any.
bool PlayVariationAt(TFrmVanteo& panel, int x, int y);

}  // namespace dolmira::control

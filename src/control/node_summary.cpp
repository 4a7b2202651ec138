/*
 * Describes the node that the panel's game line shows and lets a face move through the tree.
 * SummarizeNode reads the node's name, comment, children and chosen child from the line;
 * TreeHasComments asks the tree for its comment count; SelectVariation and PlayVariationAt pick a
 * child by its index or by the point its move is played on. Each of them gives the empty summary
 * or false when the panel keeps no line.
 */
#include "control/node_summary.h"

#include <optional>

#include "formats/node_move.h"
#include "formats/node_properties.h"

namespace dolmira::control {
namespace {

// A child without a move keeps colour None and point 0, 0; any move colour other than white is
// counted as black.
NodeVariation VariationOf(const GameTree& tree, std::size_t child) {
  NodeVariation variation;
  if (const std::optional<NodeMove> move = MoveOfNode(tree, child)) {
    variation.colour =
        move->color == stWhite ? BoardSummary::Colour::White : BoardSummary::Colour::Black;
    variation.x = move->x;
    variation.y = move->y;
  }
  variation.name = NodeName(tree, child);
  return variation;
}

}  // namespace

NodeSummary SummarizeNode(TFrmVanteo& panel) {
  NodeSummary summary;
  const GameLine* line = panel.Line();
  if (!line) return summary;
  const GameTree& tree = line->Tree();
  summary.tree = true;
  summary.node = line->NodeShown();
  // The move number comes from the line's OrderNoAt for the board's Position, not from the board
  // itself.
  summary.moveShown = line->OrderNoAt(line->Position());
  summary.name = NodeName(tree, summary.node);
  summary.comment = NodeComment(tree, summary.node);
  for (std::size_t child = tree.FirstChild(summary.node); child != GameTree::kNone;
       child = tree.NextSibling(child))
    summary.variations.push_back(VariationOf(tree, child));
  const std::size_t chosen = line->ChosenVariation();
  // kNone becomes -1; any other index is narrowed to int.
  summary.chosen = chosen == GameTree::kNone ? -1 : static_cast<int>(chosen);
  return summary;
}

bool TreeHasComments(TFrmVanteo& panel) {
  const GameLine* line = panel.Line();
  return line && line->Tree().CommentCount() > 0;
}

bool SelectVariation(TFrmVanteo& panel, std::size_t child) {
  GameLine* line = panel.Line();
  return line && line->SelectVariation(child);
}

bool PlayVariationAt(TFrmVanteo& panel, int x, int y) {
  ZBadukTable& table = panel.Table();
  GameLine* line = panel.Line();
  int column = 0, row = 0;
  // PointToCell fills column and row only for a press inside a cell; outside view mode or a cell,
  // the press is left to the board.
  if (!line || table.InputMode() != modeView || !table.PointToCell(x, y, column, row)) return false;
  // Markers stand only where the node shown has more than one child.
  const GameTree& tree = line->Tree();
  if (tree.ChildCount(line->NodeShown()) < 2) return false;
  std::size_t index = 0;
  for (std::size_t child = tree.FirstChild(line->NodeShown()); child != GameTree::kNone;
       child = tree.NextSibling(child), ++index) {
    const std::optional<NodeMove> move = MoveOfNode(tree, child);
    // x != 0 skips a pass at 0, 0. The first match wins and is selected by its index: for children
    // (pass, 4 4, 4 4), a press on 4 4 selects index 1.
    if (move && move->x != 0 && move->x == column && move->y == row)
      return line->SelectVariation(index);
  }
  return false;
}

}  // namespace dolmira::control

#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "board/go_board.h"
#include "formats/game_tree.h"

namespace dolmira {

// A record's game tree and the line of it that the board shows: the nodes from the root to the
// end of the line (the first children, unless a variation was chosen on the way) and, per node,
// how many moves the board has played through it. The board's move list holds the line's moves,
// so its record text, DATA and written records describe the line. The node shown is a node of
// the line; while it is shown the board draws its marks and labels (the root's stand on the
// points themselves) and, where it has more than one child, the variation markers.
//
// Choosing a variation cuts the board's record back at the node shown and plays the new line on
// from there, so that a change of line costs the moves dropped and played only.
class GameLine {
 public:
  // The line of `tree` on `table`, which has just loaded the record and played its main line:
  // `mainLineMoves` holds per node of the main line the moves played through it, as the loads
  // count them (RecordLoad::mainLineMoves). Shows the root and keeps the board shown where it
  // is. The board must outlive the line.
  GameLine(ZBadukTable& table, GameTree tree, std::vector<int> mainLineMoves);

  const GameTree& Tree() const { return tree_; }
  // The nodes of the line, the root first.
  std::span<const std::size_t> Nodes() const { return nodes_; }
  // Where the line stands: the index in Nodes() of the node shown, and that node.
  std::size_t Position() const { return shown_; }
  std::size_t NodeShown() const { return nodes_[shown_]; }
  // The board's move number at the node at `position` of the line.
  int OrderNoAt(std::size_t position) const;

  // Shows the next node of the line; false at its end.
  bool Forward();
  // Shows the parent of the node shown; false at the root.
  bool Back();
  // Shows the node at `position` of the line (0 the root); false, changing nothing, beyond its
  // end.
  bool GoToPosition(std::size_t position);
  // Shows the node of the line that played move `orderNo` (the root for the number before the
  // first move); false, changing nothing, when the line has no such move.
  bool GoToMove(int orderNo);
  // Makes the line continue through child `child` (0 the first) of the node shown and shows that
  // child; false, changing nothing, when the node has no such child. A child whose move the
  // board refuses is shown without a move; the line ends before a node beyond the last move
  // number.
  bool SelectVariation(std::size_t child);
  // Makes the line continue through child `child` of the node shown as SelectVariation does, but
  // keeps showing the node: the next step forward enters the child.
  bool ChooseVariation(std::size_t child);
  // The child of the node shown that the line continues through (0 the first); GameTree::kNone
  // where the line ends at the node shown.
  std::size_t ChosenVariation() const;
  // Shows the node that stands for the board's move shown, after the board was stepped by other
  // means: the node shown when it does, else the first node of the line that played it. While
  // the line itself moves the board, it changes nothing. False, changing nothing, once the
  // board's record is no longer the line's (a move was added or taken by an edit): the line
  // no longer describes the board.
  bool FollowBoard();

 private:
  // Shows the node at `position`: the board steps to its move and draws its marks.
  void Show(std::size_t position);
  // Adds `node` to the line, playing its move; false when its move lies beyond the last number.
  bool Append(std::size_t node);
  // Makes the line continue from the node shown through its child `node`: the board's record is
  // cut at the node shown and the new line played on from it, without showing another node.
  void Reline(std::size_t node);
  // The child `child` of the node shown, or GameTree::kNone.
  std::size_t ChildOfShown(std::size_t child) const;
  // Makes the line continue through child `child` of the node shown, then shows that child
  // (`enter`) or the node shown again. False when there is no such child.
  bool RelineThrough(std::size_t child, bool enter);

  ZBadukTable& table_;
  GameTree tree_;
  std::vector<std::size_t> nodes_;
  std::vector<int> moves_;
  std::size_t shown_ = 0;
  bool moving_ = false;  // while the line moves the board, whose events then call FollowBoard
};

}  // namespace dolmira

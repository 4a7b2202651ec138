// The line of a game tree that the board shows, and the steps along it.
#include "formats/game_line.h"

#include <algorithm>
#include <utility>

#include "board/move_limit_error.h"
#include "board/table_update.h"
#include "formats/node_move.h"
#include "formats/node_properties.h"

namespace dolmira {

// The loop follows first children from the root and stops at whichever ends first, the tree or the
// counts: a five-node main line with three counts gives a three-node line.
GameLine::GameLine(ZBadukTable& table, GameTree tree, std::vector<int> mainLineMoves)
    : table_(table), tree_(std::move(tree)), moves_(std::move(mainLineMoves)) {
  // The main line as the loads walked it; a tree they did not read as far ends there.
  for (std::size_t node = tree_.Empty() ? GameTree::kNone : 0;
       node != GameTree::kNone && nodes_.size() < moves_.size(); node = tree_.FirstChild(node))
    nodes_.push_back(node);
  // An empty tree or an empty count list leaves no node, so a lone root takes over, counting the
  // moves the board already played.
  if (nodes_.empty()) {
    // No tree: the line is the board's record alone, and a root that holds nothing stands for it.
    tree_ = GameTree();
    tree_.AddNode(GameTree::kNone);
    nodes_.push_back(0);
    moves_.assign(1, MovesPlayed(table_));
  }
  // Counts beyond the nodes found are dropped, so nodes_ and moves_ keep the same length, which
  // every later step relies on.
  moves_.resize(nodes_.size());
  shown_ = 0;
  // shown_ must be set before this call, because FollowBoard reads OrderNoAt(shown_).
  FollowBoard();
}

int GameLine::OrderNoAt(std::size_t position) const {
  // Counts start one before the board's first number: with StartOrderNo 51 and three moves played,
  // the node's number is 53.
  return table_.StartOrderNo() - 1 + moves_[position];
}

bool GameLine::Forward() {
  if (shown_ + 1 >= nodes_.size()) return false;
  Show(shown_ + 1);
  return true;
}

bool GameLine::Back() {
  if (shown_ == 0) return false;
  Show(shown_ - 1);
  return true;
}

bool GameLine::GoToPosition(std::size_t position) {
  if (position >= nodes_.size()) return false;
  Show(position);
  return true;
}

bool GameLine::GoToMove(int orderNo) {
  const int moves = orderNo - (table_.StartOrderNo() - 1);
  // moves_ never decreases along the line, so a binary search works; nodes without a move repeat
  // their parent's count, and the first of them is taken. With moves_ {0,1,1,2} and start 1,
  // number 1 shows position 1.
  const auto first = std::lower_bound(moves_.begin(), moves_.end(), moves);
  if (first == moves_.end() || *first != moves) return false;
  Show(static_cast<std::size_t>(first - moves_.begin()));
  return true;
}

std::size_t GameLine::ChildOfShown(std::size_t child) const {
  std::size_t node = tree_.FirstChild(NodeShown());
  for (std::size_t i = 0; i < child && node != GameTree::kNone; ++i)
    node = tree_.NextSibling(node);
  return node;
}

bool GameLine::SelectVariation(std::size_t child) {
  return RelineThrough(child, true);
}

bool GameLine::ChooseVariation(std::size_t child) {
  return RelineThrough(child, false);
}

bool GameLine::RelineThrough(std::size_t child, bool enter) {
  const std::size_t node = ChildOfShown(child);
  if (node == GameTree::kNone) return false;
  // Sound is saved here and restored after the relining, so replaying the new line makes no sound.
  const bool sound = table_.SoundEnabled();
  {
    // The board is held and silent while the line changes and is drawn once, at the node it
    // ends on.
    ZTableUpdate hold(table_);
    table_.SetSoundEnabled(false);
    Reline(node);
    // Append may refuse the child itself, leaving the node shown as the line's end; the min then
    // keeps the position at shown_.
    Show(enter ? std::min(shown_ + 1, nodes_.size() - 1) : shown_);
    table_.SetSoundEnabled(sound);
  }
  return true;
}

std::size_t GameLine::ChosenVariation() const {
  if (shown_ + 1 >= nodes_.size()) return GameTree::kNone;
  std::size_t index = 0;
  // This relies on nodes_[shown_ + 1] being a child of the node shown, which Reline and the
  // constructor's walk keep.
  for (std::size_t node = tree_.FirstChild(NodeShown()); node != nodes_[shown_ + 1];
       node = tree_.NextSibling(node))
    ++index;
  return index;
}

void GameLine::Reline(std::size_t node) {
  // When the line already continues through `node`, the record is kept and nothing is replayed.
  if (shown_ + 1 < nodes_.size() && nodes_[shown_ + 1] == node) return;
  // The board's events call FollowBoard while it is stepped and cut; moving_ makes those calls do
  // nothing.
  moving_ = true;
  table_.SetOrderNo(OrderNoAt(shown_));
  table_.CutRecordAtOrderNo();
  nodes_.resize(shown_ + 1);
  moves_.resize(shown_ + 1);
  // The loop appends the node and its first children until a leaf, or until the board refuses a
  // move beyond its last number.
  for (; node != GameTree::kNone && Append(node); node = tree_.FirstChild(node)) {
  }
  moving_ = false;
}

bool GameLine::FollowBoard() {
  if (moving_) return true;
  // A count that differs from the board's means an edit changed the record, and the line stops
  // following it.
  if (MovesPlayed(table_) != moves_.back()) return false;
  if (OrderNoAt(shown_) == table_.OrderNo()) {
    Show(shown_);
  } else {
    GoToMove(table_.OrderNo());
  }
  return true;
}

void GameLine::Show(std::size_t position) {
  shown_ = position;
  if (table_.OrderNo() != OrderNoAt(position)) {
    moving_ = true;
    table_.SetOrderNo(OrderNoAt(position));
    moving_ = false;
  }
  const std::size_t node = nodes_[position];
  // The root gets no marks of its own, because its marks stand on the points themselves.
  std::vector<ZPointMark> marks = node == 0 ? std::vector<ZPointMark>() : MarksOfNode(tree_, node);
  std::vector<ZPointMark> markers = VariationMarkers(tree_, node, ChosenVariation());
  marks.insert(marks.end(), std::make_move_iterator(markers.begin()),
               std::make_move_iterator(markers.end()));
  table_.SetShownMarks(std::move(marks));
}

bool GameLine::Append(std::size_t node) {
  // A node without a move is still appended, and it repeats the count of the node before it.
  if (const std::optional<NodeMove> move = MoveOfNode(tree_, node)) {
    try {
      PlayNodeMove(table_, *move);
    } catch (const ZMoveLimitError&) {
      // A refused move leaves the node out, so the line ends at its parent.
      return false;
    }
  }
  nodes_.push_back(node);
  moves_.push_back(MovesPlayed(table_));
  return true;
}

}  // namespace dolmira

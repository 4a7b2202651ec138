// Games with a game tree: the line shown, the node shown and its texts, marks and variations,
// stepping along the line and choosing another.
#include <algorithm>

#include "dolmira/game.h"
#include "formats/node_properties.h"
#include "game_impl.h"
#include "record_notes.h"
#include "tree_values.h"

namespace dolmira {

void Game::Impl::KeepTree(GameTree read, std::vector<int> mainLineMoves) {
  // An empty tree leaves line, tree, readInfo and noted untouched, and every node method then
  // answers empty.
  if (read.Empty()) return;
  const auto installs = host.Use();
  // The value tree is built before `read` is moved into the line.
  tree = library::TreeOf(read);
  line.emplace(host.Table(), std::move(read), std::move(mainLineMoves));
  readInfo = info;
  // The reader's own notes are seeded here so Relining never repeats them.
  for (const Note& note : notes)
    noted.emplace(note.move, note.text);
}

const Tree& Game::tree() const {
  return impl_->tree;
}

std::vector<NodeId> Game::line() const {
  if (!impl_->line) return {};
  const auto nodes = impl_->line->Nodes();
  return {nodes.begin(), nodes.end()};
}

std::size_t Game::linePosition() const {
  // Without a tree the position is 0.
  return impl_->line ? impl_->line->Position() : 0;
}

std::optional<NodeId> Game::node() const {
  if (!impl_->line) return std::nullopt;
  return impl_->line->NodeShown();
}

std::string Game::comment() const {
  return impl_->line ? library::TextOf(NodeComment(impl_->line->Tree(), impl_->line->NodeShown()))
                     : "";
}

std::string Game::nodeName() const {
  return impl_->line ? library::TextOf(NodeName(impl_->line->Tree(), impl_->line->NodeShown()))
                     : "";
}

Annotation Game::annotation() const {
  if (!impl_->line) return {};
  return library::AnnotationOf(AnnotationOfNode(impl_->line->Tree(), impl_->line->NodeShown()));
}

std::vector<NodeMark> Game::marks() const {
  if (!impl_->line) return {};
  return library::NodeMarksOf(MarksOfNode(impl_->line->Tree(), impl_->line->NodeShown()));
}

std::vector<Variation> Game::variations() const {
  if (!impl_->line) return {};
  return library::VariationsOf(impl_->line->Tree(), impl_->line->NodeShown());
}

bool Game::forward() {
  if (!impl_->line) return false;
  const auto installs = impl_->host.Use();
  return impl_->line->Forward();
}

bool Game::back() {
  if (!impl_->line) return false;
  const auto installs = impl_->host.Use();
  return impl_->line->Back();
}

bool Game::Impl::Relining(const std::function<bool(GameLine&)>& change) {
  const auto installs = host.Use();
  ZBadukTable& table = host.Table();
  // The table's refused list is counted before the change, so only entries added by this change
  // get taken-point notes.
  const std::size_t refusedBefore = table.RefusedMoves().size();
  std::vector<Note> refusedNow;
  bool changed = false;
  {
    // The collector is live only around `change`, and its notes are taken before it goes out of
    // scope.
    library::RefusedMoves refused(table);
    changed = change(*line);
    refusedNow = refused.Take();
  }
  library::MergeByMove(refusedNow, library::RefusedTakenPointNotes(table, refusedBefore));
  for (Note& note : refusedNow) {
    // The insert succeeds only for a (move, text) pair not seen before, so replaying a variation
    // adds no duplicate notes.
    if (noted.emplace(note.move, note.text).second) notes.push_back(std::move(note));
  }
  return changed;
}

bool Game::selectVariation(std::size_t index) {
  if (!impl_->line) return false;
  return impl_->Relining([index](GameLine& line) {
    const std::size_t parent = line.NodeShown();
    // This is true only when the selection succeeded and actually moved to another node.
    return line.SelectVariation(index) && line.NodeShown() != parent;
  });
}

bool Game::showNode(NodeId node) {
  // Node ids run from 0 to one below the count. A 12-node tree accepts 0 to 11.
  if (node >= impl_->tree.nodes.size()) {
    throw Error(ErrorKind::InvalidArgument, "the game tree has no node " + std::to_string(node) +
                                                " (" + std::to_string(impl_->tree.nodes.size()) +
                                                " nodes)");
  }
  std::vector<NodeId> path;
  // The walk goes up the parents to the root, and reversing gives root first. For example, node 5
  // under 1 under 0 becomes the path 0, 1, 5.
  for (std::optional<NodeId> at = node; at; at = impl_->tree.nodes[*at].parent)
    path.push_back(*at);
  std::reverse(path.begin(), path.end());
  return impl_->Relining([&](GameLine& line) {
    // The line is chosen anew only where the path leaves it, and the node shown only there.
    for (std::size_t i = 1; i < path.size(); ++i) {
      // Depths where the line already holds the path's node are skipped, so an unchanged line
      // keeps its later choices.
      if (i < line.Nodes().size() && line.Nodes()[i] == path[i]) continue;
      const std::vector<NodeId>& children = impl_->tree.nodes[path[i - 1]].children;
      const auto child = std::find(children.begin(), children.end(), path[i]);
      // The line goes back to the parent's depth, and the child is selected by its index among the
      // parent's children. The walk fails if that does not land on the path's node.
      line.GoToPosition(i - 1);
      if (!line.SelectVariation(static_cast<std::size_t>(child - children.begin())) ||
          line.NodeShown() != path[i])
        return false;
    }
    // Finally the node itself is shown, at depth path.size() - 1.
    line.GoToPosition(path.size() - 1);
    return true;
  });
}

}  // namespace dolmira

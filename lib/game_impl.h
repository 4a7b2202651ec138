#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dolmira/game.h"
#include "formats/game_line.h"
#include "formats/game_tree.h"
#include "table_host.h"

namespace dolmira {

// A game's board with what its reader gave besides.
struct Game::Impl {
  library::TableHost host;
  GameInfo info;
  std::vector<Note> notes;
  // With a record that has a game tree: the tree as values, the line the board holds (which
  // keeps the reader's tree), the facts as read (those setInfo changes are written into the
  // root), the nodes whose moves the reader refused on taken points, and the notes given so far,
  // so that a variation played again notes nothing twice.
  Tree tree;
  std::optional<GameLine> line;
  GameInfo readInfo;
  std::set<std::pair<int, std::string>> noted;

  // A game read from the bytes of a file of `format`, named `source` in errors.
  static std::unique_ptr<Impl> Read(std::string_view bytes, Format format,
                                    const std::string& source);
  // Keeps the tree of the record just read onto the board, whose main line it played with
  // `mainLineMoves` moves per node; the line shows the node of the move the board shows.
  void KeepTree(GameTree read, std::vector<int> mainLineMoves);
  // Runs `change` on the line, noting the moves of the line it plays that the rules refuse and
  // that no note names yet; returns what `change` returns.
  bool Relining(const std::function<bool(GameLine&)>& change);
};

}  // namespace dolmira

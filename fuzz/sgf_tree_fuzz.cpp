// The SGF game tree on arbitrary bytes: read, written and read again, it must be the same tree
// (the root's FF, CA and AP aside, which the writer sets), and writing that tree again must
// give the same file. Loaded on a board, every variation of the tree is then walked along the
// board's line, which must stay in step with the board at every node.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/go_board.h"
#include "formats/game_line.h"
#include "formats/game_tree.h"
#include "formats/node_move.h"
#include "formats/record_files.h"
#include "formats/sgf_game_tree.h"
#include "formats/sgf_writer.h"
#include "headless/headless_platform.h"

namespace {

using dolmira::GameTree;
using dolmira::GameTreeProperty;

bool WritersOwn(std::size_t node, const GameTreeProperty& property) {
  return node == 0 && (property.name == "FF" || property.name == "CA" || property.name == "AP");
}

// A node's properties as name and values, the writer's own left out.
std::vector<std::pair<std::string, std::vector<std::string>>> PropertiesOf(const GameTree& tree,
                                                                           std::size_t node) {
  std::vector<std::pair<std::string, std::vector<std::string>>> properties;
  for (const GameTreeProperty& property : tree.Properties(node)) {
    if (WritersOwn(node, property)) continue;
    const auto values = tree.Values(property);
    properties.emplace_back(property.name, std::vector<std::string>(values.begin(), values.end()));
  }
  return properties;
}

bool SameTree(const GameTree& a, const GameTree& b) {
  if (a.NodeCount() != b.NodeCount()) return false;
  for (std::size_t node = 0; node < a.NodeCount(); ++node) {
    if (a.Parent(node) != b.Parent(node) || a.ChildCount(node) != b.ChildCount(node) ||
        PropertiesOf(a, node) != PropertiesOf(b, node)) {
      return false;
    }
  }
  return true;
}

// The board holds the line: it shows the move of the node shown, its record holds the moves of
// the line and no more, and each node of the line is a child of the one before.
bool InStep(const dolmira::ZBadukTable& table, const dolmira::GameLine& line) {
  const auto nodes = line.Nodes();
  for (std::size_t i = 1; i < nodes.size(); ++i)
    if (line.Tree().Parent(nodes[i]) != nodes[i - 1]) return false;
  return nodes[0] == 0 && table.OrderNo() == line.OrderNoAt(line.Position()) &&
         line.OrderNoAt(nodes.size() - 1) == table.StartOrderNo() - 1 + dolmira::MovesPlayed(table);
}

// Enters every node that the board's moves reach, each from its parent by choosing it, and comes
// back to the parent; the walk keeps its own stack of the next child to enter per node shown.
void WalkEveryVariation(const dolmira::ZBadukTable& table, dolmira::GameLine& line) {
  std::vector<std::size_t> nextChild{0};
  while (!nextChild.empty()) {
    const std::size_t parent = line.NodeShown();
    const std::size_t child = nextChild.back()++;
    if (child >= line.Tree().ChildCount(parent)) {
      nextChild.pop_back();
      if (!nextChild.empty() && !line.Back()) std::abort();
    } else {
      if (!line.SelectVariation(child)) std::abort();
      if (line.NodeShown() != parent) {
        if (line.Tree().Parent(line.NodeShown()) != parent) std::abort();
        nextChild.push_back(0);
      }
      // else the child lies beyond the last move number: the line ends at the parent.
    }
    if (!InStep(table, line)) std::abort();
  }
}

void WalkLines(std::string_view bytes) {
  dolmira::headless::HeadlessPlatform platform;
  dolmira::ZBadukTable table;
  dolmira::RecordLoad load;
  try {
    load = dolmira::ReadRecordBytes(table, "fuzz.sgf", bytes);
  } catch (const std::exception&) {
    return;  // a record the board refuses (its size, a zero byte, too many moves) has no line
  }
  if (load.tree.Empty()) return;
  dolmira::GameLine line(table, std::move(load.tree), std::move(load.mainLineMoves));
  if (!InStep(table, line)) std::abort();
  WalkEveryVariation(table, line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const GameTree read = dolmira::ReadSgfGameTree(bytes);
  if (read.Empty()) return 0;
  const std::string written = dolmira::WriteSgfTree(read, "Dolmira:fuzz");
  const GameTree again = dolmira::ReadSgfGameTree(written);
  if (!SameTree(read, again)) std::abort();
  if (dolmira::WriteSgfTree(again, "Dolmira:fuzz") != written) std::abort();
  WalkLines(bytes);
  return 0;
}

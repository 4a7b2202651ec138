// The SGF game tree on arbitrary bytes: read, written and read again, it must be the same tree
// (the root's FF, CA and AP aside, which the writer sets), and writing that tree again must
// give the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "formats/game_tree.h"
#include "formats/sgf_game_tree.h"
#include "formats/sgf_writer.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const GameTree read = dolmira::ReadSgfGameTree(bytes);
  if (read.Empty()) return 0;
  const std::string written = dolmira::WriteSgfTree(read, "Dolmira:fuzz");
  const GameTree again = dolmira::ReadSgfGameTree(written);
  if (!SameTree(read, again)) std::abort();
  if (dolmira::WriteSgfTree(again, "Dolmira:fuzz") != written) std::abort();
  return 0;
}

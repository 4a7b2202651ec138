// Game trees as values: finding a node's property, the main line.
#include "dolmira/tree.h"

#include <algorithm>

namespace dolmira {

const Property* TreeNode::find(std::string_view id) const {
  const auto found = std::find_if(properties.begin(), properties.end(),
                                  [id](const Property& property) { return property.id == id; });
  return found == properties.end() ? nullptr : &*found;
}

std::vector<NodeId> Tree::mainLine() const {
  std::vector<NodeId> line;
  if (nodes.empty()) return line;
  line.push_back(0);
  while (!nodes[line.back()].children.empty())
    line.push_back(nodes[line.back()].children.front());
  return line;
}

}  // namespace dolmira

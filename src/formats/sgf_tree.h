#pragma once

#include <string_view>
#include <vector>

namespace dolmira {

// One property of a node: its name and its raw values (escapes still in), in file order.
struct SgfProperty {
  std::string_view name;
  std::vector<std::string_view> values;
};

// One node: its properties in file order, and the node's own bytes (from after its ";" to the
// token that ends it).
struct SgfNode {
  std::string_view source;
  std::vector<SgfProperty> properties;

  // The first property named `name`, or nullptr.
  const SgfProperty* Find(std::string_view name) const;
};

// The main line of the first game tree in `text`: its nodes from the root on, taking the first
// variation at every branch and no other. The result refers into `text`. Properties before the
// first node and values without a name are dropped.
std::vector<SgfNode> ReadSgfMainLine(std::string_view text);

}  // namespace dolmira

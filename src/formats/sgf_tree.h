#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace dolmira {

// One property of a node: its name and its raw values (escapes still in), in file order.
struct SgfProperty {
  std::string_view name;
  std::span<const std::string_view> values;
};

// One node: its properties in file order, and the node's own bytes (from after its ";" to the
// token that ends it).
struct SgfNode {
  std::string_view source;
  std::span<const SgfProperty> properties;

  // The first property named `name`, or nullptr.
  const SgfProperty* Find(std::string_view name) const;
};

// Walks the main line of the first game tree in a text: its nodes from the root on, taking the
// first variation at every branch and no other. Properties before the first node and values
// without a name are dropped. Each node goes to `onNode` as soon as it is complete; its list of
// properties lives only for that call (the next node reuses it), so memory stays that of the
// largest node however long the game. Names, values and node texts refer into the text.
void WalkSgfMainLine(std::string_view text, const std::function<void(const SgfNode&)>& onNode);

// The nodes WalkSgfMainLine gives, kept. Names, values and node texts refer into the text,
// which must outlive it.
class SgfMainLine {
 public:
  explicit SgfMainLine(std::string_view text);
  SgfMainLine(const SgfMainLine&) = delete;
  SgfMainLine& operator=(const SgfMainLine&) = delete;
  SgfMainLine(SgfMainLine&&) = default;

  const std::vector<SgfNode>& Nodes() const { return nodes_; }

 private:
  // Every node's properties and every property's values lie in one vector each.
  std::vector<std::string_view> values_;
  std::vector<SgfProperty> properties_;
  std::vector<SgfNode> nodes_;
};

}  // namespace dolmira

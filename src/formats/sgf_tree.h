#pragma once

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

// Receives the main line piece by piece, in file order. Names, values and node texts refer
// into the text.
class SgfMainLineVisitor {
 public:
  virtual ~SgfMainLineVisitor() = default;
  // A property of the open node begins.
  virtual void Property(std::string_view name) = 0;
  // A raw value (escapes still in) of the node's last property.
  virtual void Value(std::string_view raw) = 0;
  // The open node is complete; `source` is its text from after its ";".
  virtual void NodeEnd(std::string_view source) = 0;
};

// Walks the main line of the first game tree in a text: its nodes from the root on, taking the
// first variation at every branch and no other. Properties before the first node and values
// without a name are dropped. Nothing is kept, so the walk takes no memory of its own however
// large a node or a game. Returns whether it met a game tree: a node that opens right after a
// "(" (bytes that start no token may stand between them).
bool WalkSgfMainLine(std::string_view text, SgfMainLineVisitor& visitor);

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

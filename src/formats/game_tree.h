#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dolmira {

// One property of a node: its identifier and where its values lie in the tree.
struct GameTreeProperty {
  std::string name;
  std::size_t firstValue = 0;
  std::size_t valueCount = 0;

  friend bool operator==(const GameTreeProperty&, const GameTreeProperty&) = default;
};

// A game record as a tree of nodes, the way an SGF file holds it: every node with its
// properties in the order the file gave them (values as UTF-8 text, escapes resolved), its
// children in order, the first child continuing the main line. Nodes are numbered in file
// order, the root 0; a node's number is smaller than its children's, and a node's whole subtree
// comes before its next sibling. Nodes, properties and values lie in one vector each, so a tree
// of any depth is kept and walked without recursion.
class GameTree {
 public:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  bool Empty() const { return nodes_.empty(); }
  std::size_t NodeCount() const { return nodes_.size(); }

  // The links of node `node`; kNone where there is no such node.
  std::size_t Parent(std::size_t node) const { return nodes_[node].parent; }
  std::size_t FirstChild(std::size_t node) const { return nodes_[node].firstChild; }
  std::size_t NextSibling(std::size_t node) const { return nodes_[node].nextSibling; }
  std::size_t ChildCount(std::size_t node) const { return nodes_[node].childCount; }

  std::span<const GameTreeProperty> Properties(std::size_t node) const;
  std::span<const std::string> Values(const GameTreeProperty& property) const;
  // The first property of the node named `name`, or nullptr.
  const GameTreeProperty* Find(std::size_t node, std::string_view name) const;

  // Makes room for `nodes` nodes with `properties` properties and `values` values in all, so
  // that a tree whose size is known is built without moving what it holds.
  void Reserve(std::size_t nodes, std::size_t properties, std::size_t values);

  // Building in file order: a node added as the last child of `parent` (kNone for the root,
  // which must be the first node); a property added to the last node; a value added to the
  // last property. Returns the new node's number.
  std::size_t AddNode(std::size_t parent);
  void AddProperty(std::string name);
  void AddValue(std::string value);

  // How many nodes hold a comment (C).
  std::size_t CommentCount() const;
  // How many lines the tree holds beyond its main line: its leaves but one.
  std::size_t VariationCount() const;

  friend bool operator==(const GameTree&, const GameTree&) = default;

 private:
  struct Node {
    std::size_t parent = kNone;
    std::size_t firstChild = kNone;
    std::size_t lastChild = kNone;
    std::size_t nextSibling = kNone;
    std::size_t childCount = 0;
    std::size_t firstProperty = 0;
    std::size_t propertyCount = 0;

    friend bool operator==(const Node&, const Node&) = default;
  };

  std::vector<Node> nodes_;
  std::vector<GameTreeProperty> properties_;
  std::vector<std::string> values_;
};

}  // namespace dolmira

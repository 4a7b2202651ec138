// The game tree: nodes, their properties and values, each kind in one vector.
#include "formats/game_tree.h"

#include <cassert>
#include <utility>

namespace dolmira {

// A node's properties are contiguous because AddProperty always adds to the last node; properties
// must be added before the next AddNode.
std::span<const GameTreeProperty> GameTree::Properties(std::size_t node) const {
  return std::span<const GameTreeProperty>(properties_)
      .subspan(nodes_[node].firstProperty, nodes_[node].propertyCount);
}

std::span<const std::string> GameTree::Values(const GameTreeProperty& property) const {
  return std::span<const std::string>(values_).subspan(property.firstValue, property.valueCount);
}

const GameTreeProperty* GameTree::Find(std::size_t node, std::string_view name) const {
  for (const GameTreeProperty& property : Properties(node)) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

void GameTree::Reserve(std::size_t nodes, std::size_t properties, std::size_t values) {
  nodes_.reserve(nodes);
  properties_.reserve(properties);
  values_.reserve(values);
}

std::size_t GameTree::AddNode(std::size_t parent) {
  // Only the first node may lack a parent, and every later node needs one.
  assert((parent == kNone) == nodes_.empty());
  const std::size_t node = nodes_.size();
  nodes_.push_back({.parent = parent, .firstProperty = properties_.size()});
  if (parent == kNone) return node;
  Node& up = nodes_[parent];
  // lastChild lets a child be linked after its last sibling without walking the list.
  if (up.lastChild == kNone) {
    up.firstChild = node;
  } else {
    nodes_[up.lastChild].nextSibling = node;
  }
  up.lastChild = node;
  ++up.childCount;
  return node;
}

void GameTree::AddProperty(std::string name) {
  assert(!nodes_.empty());
  // The property starts with no values at the current end of values_, and AddValue extends only
  // this last property.
  properties_.push_back({std::move(name), values_.size(), 0});
  ++nodes_.back().propertyCount;
}

void GameTree::AddValue(std::string value) {
  assert(!properties_.empty());
  values_.push_back(std::move(value));
  ++properties_.back().valueCount;
}

std::size_t GameTree::CommentCount() const {
  // This counts nodes that have a C property, not the values within it.
  std::size_t count = 0;
  for (std::size_t node = 0; node < nodes_.size(); ++node)
    count += Find(node, "C") != nullptr ? 1 : 0;
  return count;
}

std::size_t GameTree::VariationCount() const {
  std::size_t leaves = 0;
  for (const Node& node : nodes_)
    leaves += node.childCount == 0 ? 1 : 0;
  // Each leaf ends one line, so lines beyond the first are variations: a root with two leaf
  // children gives 1, and an empty tree gives 0.
  return leaves > 0 ? leaves - 1 : 0;
}

}  // namespace dolmira

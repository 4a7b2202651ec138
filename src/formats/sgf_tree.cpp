// Second stage of the SGF reader: tokens gathered into the nodes of the main line.
#include "formats/sgf_tree.h"

#include "formats/sgf_tokens.h"

namespace dolmira {

const SgfProperty* SgfNode::Find(std::string_view name) const {
  for (const SgfProperty& property : properties) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

void WalkSgfMainLine(std::string_view text, const std::function<void(const SgfNode&)>& onNode) {
  // The first variation of a branch opens right after the nodes before it, so walking the
  // tokens in order and stopping at the first ")" that follows a node reads exactly the main
  // line: every "(" on the way opens the first variation of its branch.
  std::vector<std::string_view> values;  // of the open node, property by property
  std::vector<std::size_t> valueCounts;  // by property
  std::vector<SgfProperty> properties;
  SgfTokenizer tokens(text);
  std::size_t nodeStart = 0;
  bool nodeOpen = false;        // names go to the open node
  bool valueTakesName = false;  // values go to its last property
  bool anyNode = false;
  const auto closeNode = [&](std::size_t end) {
    if (nodeOpen) {
      // The node is complete: the views into its vectors stay valid until they are cleared.
      const std::span<const std::string_view> allValues(values);
      std::size_t first = 0;
      for (std::size_t i = 0; i < properties.size(); ++i) {
        properties[i].values = allValues.subspan(first, valueCounts[i]);
        first += valueCounts[i];
      }
      onNode(SgfNode{text.substr(nodeStart, end - nodeStart), properties});
      values.clear();
      valueCounts.clear();
      properties.clear();
    }
    nodeOpen = valueTakesName = false;
  };
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    if (token.kind == SgfTokenKind::Node) {
      closeNode(token.offset);
      nodeStart = token.offset + 1;
      nodeOpen = anyNode = true;
    } else if (token.kind == SgfTokenKind::Open || token.kind == SgfTokenKind::Close) {
      closeNode(token.offset);
      if (token.kind == SgfTokenKind::Close && anyNode) return;
    } else if (token.kind == SgfTokenKind::Name) {
      valueTakesName = nodeOpen;
      if (!nodeOpen) continue;
      properties.push_back({token.text, {}});
      valueCounts.push_back(0);
    } else if (token.kind == SgfTokenKind::Value && valueTakesName) {
      values.push_back(token.text);
      ++valueCounts.back();
    }
  }
  closeNode(text.size());
}

SgfMainLine::SgfMainLine(std::string_view text) {
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  std::vector<Range> valuesOf;      // by property
  std::vector<Range> propertiesOf;  // by node
  WalkSgfMainLine(text, [&](const SgfNode& node) {
    nodes_.push_back({node.source, {}});
    propertiesOf.push_back({properties_.size(), node.properties.size()});
    for (const SgfProperty& property : node.properties) {
      properties_.push_back({property.name, {}});
      valuesOf.push_back({values_.size(), property.values.size()});
      values_.insert(values_.end(), property.values.begin(), property.values.end());
    }
  });
  // The vectors are complete: the views into them stay valid from here on.
  const std::span<const std::string_view> allValues(values_);
  for (std::size_t i = 0; i < properties_.size(); ++i)
    properties_[i].values = allValues.subspan(valuesOf[i].first, valuesOf[i].count);
  const std::span<const SgfProperty> allProperties(properties_);
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    nodes_[i].properties = allProperties.subspan(propertiesOf[i].first, propertiesOf[i].count);
}

}  // namespace dolmira

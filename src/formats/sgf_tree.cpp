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

SgfMainLine::SgfMainLine(std::string_view text) {
  // The first variation of a branch opens right after the nodes before it, so walking the
  // tokens in order and stopping at the first ")" that follows a node reads exactly the main
  // line: every "(" on the way opens the first variation of its branch.
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  std::vector<Range> valuesOf;      // by property
  std::vector<Range> propertiesOf;  // by node
  SgfTokenizer tokens(text);
  std::size_t nodeStart = 0;
  bool nodeOpen = false;        // names go to the last node
  bool valueTakesName = false;  // values go to the last property
  const auto closeNode = [&](std::size_t end) {
    if (nodeOpen) nodes_.back().source = text.substr(nodeStart, end - nodeStart);
    nodeOpen = valueTakesName = false;
  };
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    if (token.kind == SgfTokenKind::Node) {
      closeNode(token.offset);
      nodes_.emplace_back();
      propertiesOf.push_back({properties_.size(), 0});
      nodeStart = token.offset + 1;
      nodeOpen = true;
    } else if (token.kind == SgfTokenKind::Open || token.kind == SgfTokenKind::Close) {
      closeNode(token.offset);
      if (token.kind == SgfTokenKind::Close && !nodes_.empty()) break;
    } else if (token.kind == SgfTokenKind::Name) {
      valueTakesName = nodeOpen;
      if (!nodeOpen) continue;
      properties_.push_back({token.text, {}});
      valuesOf.push_back({values_.size(), 0});
      ++propertiesOf.back().count;
    } else if (token.kind == SgfTokenKind::Value && valueTakesName) {
      values_.push_back(token.text);
      ++valuesOf.back().count;
    }
  }
  closeNode(text.size());
  // The vectors are complete: the views into them stay valid from here on.
  const std::span<const std::string_view> allValues(values_);
  for (std::size_t i = 0; i < properties_.size(); ++i)
    properties_[i].values = allValues.subspan(valuesOf[i].first, valuesOf[i].count);
  const std::span<const SgfProperty> allProperties(properties_);
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    nodes_[i].properties = allProperties.subspan(propertiesOf[i].first, propertiesOf[i].count);
}

}  // namespace dolmira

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

std::vector<SgfNode> ReadSgfMainLine(std::string_view text) {
  // The first variation of a branch opens right after the nodes before it, so walking the
  // tokens in order and stopping at the first ")" that follows a node reads exactly the main
  // line: every "(" on the way opens the first variation of its branch.
  std::vector<SgfNode> nodes;
  SgfTokenizer tokens(text);
  std::size_t nodeStart = 0;
  bool nodeOpen = false;        // names go to the last node
  bool valueTakesName = false;  // values go to the last property
  const auto closeNode = [&](std::size_t end) {
    if (nodeOpen) nodes.back().source = text.substr(nodeStart, end - nodeStart);
    nodeOpen = valueTakesName = false;
  };
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    switch (token.kind) {
      case SgfTokenKind::Node:
        closeNode(token.offset);
        nodes.emplace_back();
        nodeStart = token.offset + 1;
        nodeOpen = true;
        break;
      case SgfTokenKind::Open:
        closeNode(token.offset);
        break;
      case SgfTokenKind::Close:
        closeNode(token.offset);
        if (!nodes.empty()) return nodes;
        break;
      case SgfTokenKind::Name:
        valueTakesName = nodeOpen;
        if (nodeOpen) nodes.back().properties.push_back({token.text, {}});
        break;
      case SgfTokenKind::Value:
        if (valueTakesName) nodes.back().properties.back().values.push_back(token.text);
        break;
      case SgfTokenKind::End:
        break;
    }
  }
  closeNode(text.size());
  return nodes;
}

}  // namespace dolmira

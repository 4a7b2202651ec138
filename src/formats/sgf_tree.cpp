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

bool WalkSgfMainLine(std::string_view text, SgfMainLineVisitor& visitor) {
  // The first variation of a branch opens right after the nodes before it, so walking the
  // tokens in order and stopping at the first ")" that follows a node reads exactly the main
  // line: every "(" on the way opens the first variation of its branch. An empty variation "()"
  // holds no node and closes nothing: the next "(" opens the first variation that has one.
  SgfTokenizer tokens(text);
  std::size_t nodeStart = 0;
  bool nodeOpen = false;        // names go to the open node
  bool valueTakesName = false;  // values go to its last property
  bool anyNode = false;
  bool afterOpen = false;  // the token before was a "("
  bool gameTree = false;
  const auto closeNode = [&](std::size_t end) {
    if (nodeOpen) visitor.NodeEnd(text.substr(nodeStart, end - nodeStart));
    nodeOpen = valueTakesName = false;
  };
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    if (token.kind == SgfTokenKind::Node) {
      closeNode(token.offset);
      nodeStart = token.offset + 1;
      nodeOpen = anyNode = true;
      gameTree = gameTree || afterOpen;
    } else if (token.kind == SgfTokenKind::Open || token.kind == SgfTokenKind::Close) {
      closeNode(token.offset);
      if (token.kind == SgfTokenKind::Close && anyNode && !afterOpen) return gameTree;
    } else if (token.kind == SgfTokenKind::Name) {
      valueTakesName = nodeOpen;
      if (nodeOpen) visitor.Property(token.text);
    } else if (token.kind == SgfTokenKind::Value && valueTakesName) {
      visitor.Value(token.text);
    }
    afterOpen = token.kind == SgfTokenKind::Open;
  }
  closeNode(text.size());
  return gameTree;
}

namespace {

// Keeps every node, its properties and their values in one vector each, as ranges until the
// vectors are complete.
class MainLineBuilder : public SgfMainLineVisitor {
 public:
  MainLineBuilder(std::vector<std::string_view>& values, std::vector<SgfProperty>& properties,
                  std::vector<SgfNode>& nodes)
      : values_(values), properties_(properties), nodes_(nodes) {}

  void Property(std::string_view name) override {
    properties_.push_back({name, {}});
    valuesOf_.push_back({values_.size(), 0});
  }
  void Value(std::string_view raw) override {
    values_.push_back(raw);
    ++valuesOf_.back().count;
  }
  void NodeEnd(std::string_view source) override {
    nodes_.push_back({source, {}});
    propertiesOf_.push_back({nodeFirst_, properties_.size() - nodeFirst_});
    nodeFirst_ = properties_.size();
  }

  // Points the properties at their values and the nodes at their properties.
  void Finish() {
    const std::span<const std::string_view> allValues(values_);
    for (std::size_t i = 0; i < properties_.size(); ++i)
      properties_[i].values = allValues.subspan(valuesOf_[i].first, valuesOf_[i].count);
    const std::span<const SgfProperty> allProperties(properties_);
    for (std::size_t i = 0; i < nodes_.size(); ++i)
      nodes_[i].properties = allProperties.subspan(propertiesOf_[i].first, propertiesOf_[i].count);
  }

 private:
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  std::vector<std::string_view>& values_;
  std::vector<SgfProperty>& properties_;
  std::vector<SgfNode>& nodes_;
  std::vector<Range> valuesOf_;      // by property
  std::vector<Range> propertiesOf_;  // by node
  std::size_t nodeFirst_ = 0;        // the open node's first property
};

}  // namespace

SgfMainLine::SgfMainLine(std::string_view text) {
  MainLineBuilder builder(values_, properties_, nodes_);
  WalkSgfMainLine(text, builder);
  builder.Finish();
}

}  // namespace dolmira

// What the core's game tree holds, given as the library's values.
#include "tree_values.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "formats/node_move.h"
#include "position_reading.h"
#include "text/byte_strings.h"
#include "text/codec.h"

namespace dolmira::library {
namespace {

// The value of the core's name of a judgement in `names`, the first name giving values[1].
template <typename Value, std::size_t N>
Value Named(const std::array<std::string_view, N>& names, const std::string& name) {
  // With kMove, "BM" gives value 1 and "DO" gives 2, following the arrays' order after None.
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Value>(i + 1);
  }
  // A name not in the array, an empty one included, gives the zero value.
  return Value{};
}

}  // namespace

std::string TextOf(std::string_view text) {
  // Only CR LF pairs are folded; a lone CR stays.
  return ReplaceAll(text, "\r\n", "\n");
}

Tree TreeOf(const GameTree& tree) {
  Tree values;
  values.nodes.resize(tree.NodeCount());
  for (std::size_t id = 0; id < tree.NodeCount(); ++id) {
    TreeNode& node = values.nodes[id];
    // The root keeps the default parent, since only nodes with a parent get one.
    if (tree.Parent(id) != GameTree::kNone) node.parent = tree.Parent(id);
    node.children.reserve(tree.ChildCount(id));
    // Children go in sibling order, so the first child is the next node of the main line.
    for (std::size_t child = tree.FirstChild(id); child != GameTree::kNone;
         child = tree.NextSibling(child))
      node.children.push_back(child);
    const auto properties = tree.Properties(id);
    node.properties.reserve(properties.size());
    for (const GameTreeProperty& property : properties) {
      // Property names are kept as the core has them; only values go through TextOf.
      Property& kept = node.properties.emplace_back(Property{property.name, {}});
      for (const std::string& value : tree.Values(property))
        kept.values.push_back(TextOf(value));
    }
  }
  return values;
}

Annotation AnnotationOf(const NodeAnnotation& annotation) {
  // In the order of the enumerations, after their None.
  static constexpr std::array<std::string_view, 4> kMove = {"BM", "DO", "IT", "TE"};
  static constexpr std::array<std::string_view, 4> kPosition = {"GB", "GW", "DM", "UC"};
  return {Named<MoveAnnotation>(kMove, annotation.move), annotation.moveEmphasis,
          Named<PositionAnnotation>(kPosition, annotation.position), annotation.positionEmphasis,
          annotation.hotspot};
}

std::vector<NodeMark> NodeMarksOf(const std::vector<ZPointMark>& marks) {
  std::vector<NodeMark> values;
  values.reserve(marks.size());
  for (const ZPointMark& mark : marks)
    values.push_back({{mark.X, mark.Y}, MarkOf(mark.Shape), TextOf(text::Cp949ToUtf8(mark.Label))});
  return values;
}

std::vector<Variation> VariationsOf(const GameTree& tree, std::size_t node) {
  std::vector<Variation> variations;
  for (std::size_t child = tree.FirstChild(node); child != GameTree::kNone;
       child = tree.NextSibling(child)) {
    Variation variation;
    variation.node = child;
    // A child without a move keeps the default colour and no point.
    if (const std::optional<NodeMove> move = MoveOfNode(tree, child)) {
      variation.color = StoneOf(move->color);
      // An x of 0 leaves the point unset while the colour is still given.
      if (move->x != 0) variation.point = Point{move->x, move->y};
    }
    // The node's name goes through the same line-break folding.
    variation.name = TextOf(NodeName(tree, child));
    variations.push_back(std::move(variation));
  }
  return variations;
}

}  // namespace dolmira::library

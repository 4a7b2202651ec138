// The SGF reader's whole tree, beside the main line the board plays.
#include "formats/sgf_game_tree.h"

#include <optional>
#include <string>
#include <vector>

#include "formats/sgf_charset.h"
#include "formats/sgf_tokens.h"

namespace dolmira {
namespace {

// The first raw value of the root's first CA, or nothing: the root is the first node, and it
// ends where the next node or a parenthesis begins.
std::optional<std::string_view> RootCharsetName(std::string_view text) {
  SgfTokenizer tokens(text);
  SgfToken token = tokens.Next();
  while (token.kind != SgfTokenKind::Node && token.kind != SgfTokenKind::End)
    token = tokens.Next();
  bool inCharset = false;
  for (token = tokens.Next(); token.kind == SgfTokenKind::Name || token.kind == SgfTokenKind::Value;
       token = tokens.Next()) {
    if (token.kind == SgfTokenKind::Name) {
      inCharset = token.text == "CA";
    } else if (inCharset) {
      return token.text;
    }
  }
  return std::nullopt;
}

}  // namespace

GameTree ReadSgfGameTree(std::string_view text) {
  GameTree tree;
  // The node each open "(" hangs its nodes off: the node before it (kNone before the root).
  std::vector<std::size_t> open;
  std::size_t current = GameTree::kNone;  // the last node of the open variation
  bool nodeOpen = false;                  // names go to the current node
  bool propertyOpen = false;              // values go to its last property
  bool propertyValued = false;            // that property has a value
  const SgfCharset charset = SgfTextCharset(RootCharsetName(text), text);
  const auto closeProperty = [&] {
    if (propertyOpen && !propertyValued) tree.AddValue({});
    propertyOpen = false;
  };
  SgfTokenizer tokens(text);
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    switch (token.kind) {
      case SgfTokenKind::Node:
        closeProperty();
        current = tree.AddNode(current);
        nodeOpen = true;
        break;
      case SgfTokenKind::Open:
        closeProperty();
        nodeOpen = false;
        open.push_back(current);
        break;
      case SgfTokenKind::Close:
        closeProperty();
        nodeOpen = false;
        // Closing the variation of the root, or a ")" that closes nothing, ends the game tree.
        current = open.empty() ? GameTree::kNone : open.back();
        if (!open.empty()) open.pop_back();
        break;
      case SgfTokenKind::Name:
        closeProperty();
        if (nodeOpen) {
          tree.AddProperty(std::string(token.text));
          propertyOpen = true;
          propertyValued = false;
        }
        break;
      case SgfTokenKind::Value:
        if (!propertyOpen) break;
        tree.AddValue(SgfTextToUtf8(SgfValueText(token.text), charset));
        propertyValued = true;
        break;
      case SgfTokenKind::End:
        break;
    }
    if (current == GameTree::kNone && !tree.Empty()) break;
  }
  closeProperty();
  return tree;
}

}  // namespace dolmira

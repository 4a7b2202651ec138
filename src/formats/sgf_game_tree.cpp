// The SGF reader's whole tree, beside the main line the board plays.
#include "formats/sgf_game_tree.h"

#include <optional>
#include <string>
#include <vector>

#include "formats/sgf_charset.h"
#include "formats/sgf_tokens.h"

namespace dolmira {
namespace {

constexpr std::size_t kNameShown = 20;  // of a property name, in a message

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

std::string SgfTreeDamage(std::string_view text) {
  SgfTokenizer tokens(text);
  std::size_t depth = 0;
  bool node = false;  // a game tree has begun: a node inside a "("
  SgfToken last;
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    if (token.kind == SgfTokenKind::Open) {
      ++depth;
    } else if (token.kind == SgfTokenKind::Node) {
      node = node || depth > 0;
    } else if (token.kind == SgfTokenKind::Close && depth > 0 && --depth == 0 && node) {
      return {};
    }
    last = token;
  }
  if (!node) return {};
  // A value the tokenizer ran to the end of the text has no "]".
  if (last.kind == SgfTokenKind::Value && last.offset + 1 + last.text.size() == text.size())
    return "file ends inside a node (a property value has no closing ']')";
  if (last.kind == SgfTokenKind::Name)
    return "file ends inside a node (property " + std::string(last.text.substr(0, kNameShown)) +
           " has no value)";
  return "no closing parenthesis";
}

std::vector<std::string_view> SgfGameTreeTexts(std::string_view text) {
  std::vector<std::string_view> pieces;
  SgfTokenizer tokens(text);
  std::size_t start = 0;  // where the next piece begins
  std::size_t depth = 0;
  bool node = false;  // the open game tree holds a node
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    if (token.kind == SgfTokenKind::Open) {
      ++depth;
    } else if (token.kind == SgfTokenKind::Node) {
      node = node || depth > 0;
    } else if (token.kind == SgfTokenKind::Close && depth > 0 && --depth == 0 && node) {
      const std::size_t end = token.offset + 1;
      pieces.push_back(text.substr(start, end - start));
      start = end;
      node = false;
    }
  }
  // What follows the last closed tree: a tree left open is a game of its own; anything else
  // stays with the game before it.
  if (pieces.empty() || node) {
    pieces.push_back(text.substr(start));
  } else {
    const std::size_t first = static_cast<std::size_t>(pieces.back().data() - text.data());
    pieces.back() = text.substr(first);
  }
  return pieces;
}

}  // namespace dolmira

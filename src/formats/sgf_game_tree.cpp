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
  bool tree = false;  // a game tree has begun: a node right after a "("
  SgfToken last;
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    if (token.kind == SgfTokenKind::Open) {
      ++depth;
    } else if (token.kind == SgfTokenKind::Node) {
      tree = tree || last.kind == SgfTokenKind::Open;
    } else if (token.kind == SgfTokenKind::Close && depth > 0 && --depth == 0 && tree) {
      return {};
    }
    last = token;
  }
  if (!tree) return {};
  // A value the tokenizer ran to the end of the text has no "]".
  if (last.kind == SgfTokenKind::Value && last.offset + 1 + last.text.size() == text.size())
    return "file ends inside a node (a property value has no closing ']')";
  if (last.kind == SgfTokenKind::Name)
    return "file ends inside a node (property " + std::string(last.text.substr(0, kNameShown)) +
           " has no value)";
  return "no closing parenthesis";
}

std::vector<std::string_view> SgfGameTreeTexts(std::string_view text) {
  std::vector<std::size_t> starts;  // where each game tree's outermost "(" stands
  SgfTokenizer tokens(text);
  std::size_t depth = 0;
  std::size_t open = 0;    // where the open outermost "(" stands
  bool afterOpen = false;  // the token before was a "("
  bool tree = false;       // the open parenthesis holds a game tree: a node right after a "("
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    if (token.kind == SgfTokenKind::Open) {
      if (depth++ == 0) open = token.offset;
    } else if (token.kind == SgfTokenKind::Node) {
      tree = tree || afterOpen;
      // A node before the first game tree makes the text one game, as the main line walk
      // reads it.
      if (!tree && starts.empty()) return {text};
    } else if (token.kind == SgfTokenKind::Close && depth > 0 && --depth == 0 && tree) {
      starts.push_back(open);
      tree = false;
    }
    afterOpen = token.kind == SgfTokenKind::Open;
  }
  if (tree) starts.push_back(open);  // a last game tree left open
  if (starts.size() < 2) return {text};
  std::vector<std::string_view> pieces;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t begin = i == 0 ? 0 : starts[i];
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    pieces.push_back(text.substr(begin, end - begin));
  }
  return pieces;
}

}  // namespace dolmira
